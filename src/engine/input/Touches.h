#pragma once

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"

namespace tilewyrm {

/// Every finger on the screen. The first of them also moves the Pointer.
struct Touches {
    static Touches& Instance() { return Engine::Service<Touches>(); }

    /// World points, by a number that a finger keeps until it is lifted.
    std::map<int64_t, Vec2> fingers;
};

}  // namespace tilewyrm
