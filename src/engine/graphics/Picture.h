#pragma once

#include "engine/graphics/Surface.h"

struct SDL_Texture;
union pixman_image;

namespace tilewyrm {

/// Art or text that has been rasterised at one size.
struct Picture {
    uint64_t key = 0;
    Pixels size{0};
    bool opaque = false;
    uint64_t lastUsed = 0;
    /// A screen that is about to open will show it, and it has not been drawn since that was known.
    bool awaited = false;

    /// The target that first draws the picture turns these into one of the two forms below.
    Surface pixels;
    std::shared_ptr<SDL_Texture> texture;
    std::shared_ptr<pixman_image> image;
};

}  // namespace tilewyrm
