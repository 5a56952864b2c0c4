#pragma once

#include <unordered_map>

#include "engine/graphics/Surface.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tilewyrm {

/// Art or text that has been rasterised at one size.
struct Picture {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    uint64_t key;
    Pixels size;
    bool opaque;
    uint64_t lastUsed;
};

/// Keeps a renderer's pictures, so that each is rasterised once, and drops those unused longest when it grows large.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    const Picture* Find(uint64_t key);
    const Picture& Add(uint64_t key, SDL_Surface& pixels);

    /// Ends a frame. Pictures that it used are kept whatever the budget.
    void Trim(size_t budgetBytes);

    /// How many pictures have been rasterised so far.
    size_t AddedCount() const { return added; }

private:
    SDL_Renderer& renderer;
    std::unordered_map<uint64_t, Picture> pictures;
    size_t bytes = 0;
    size_t added = 0;
    uint64_t frame = 0;
};

}  // namespace tilewyrm
