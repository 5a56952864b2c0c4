#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tilewyrm {

/// What a node inherits from those above it when it is drawn.
struct DrawState {
    /// From the node's space to window pixels.
    Transform transform;
    /// The pixels to a unit that art is rasterised for.
    Vec2 detail{1};
    Color tint;
    /// In window pixels.
    Rect clip;
    /// Moves the node's children but not its own graphics.
    Vec2 childOffset{0};

    /// The state for something drawn at its own place within the node, such as a bone or a particle. Art is
    /// rasterised as if that place were scaled by `detailScale`.
    DrawState Within(const Transform& place, Vec2 detailScale = Vec2(1)) const {
        return {transform * place, detail * detailScale, tint, clip};
    }
};

}  // namespace tilewyrm
