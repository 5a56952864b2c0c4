#pragma once

#include <vector>

#include "engine/graphics/DisplayList.h"

namespace tilewyrm {

/// Finds the areas in which a frame differs from the one before, so that the rest need not be drawn again.
class Damage {
public:
    /// The areas do not overlap.
    const std::vector<SDL_Rect>& Compare(const DisplayList& frame);

    /// Makes the next frame differ everywhere.
    void Forget() { shown.clear(); }

private:
    struct Shown {
        uint64_t fingerprint;
        int order;
        SDL_Rect bounds;
        bool stays = false;
    };

    void Add(SDL_Rect area);

    /// The previous frame's commands, by fingerprint and then by order.
    std::vector<Shown> shown;
    std::vector<SDL_Rect> areas;
};

}  // namespace tilewyrm
