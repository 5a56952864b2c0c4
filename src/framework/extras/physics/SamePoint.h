#pragma once

#include "engine/core/Geometry.h"

namespace tilewyrm {

/// Whether two points differ by no more than rounding.
inline bool SamePoint(Vec2 a, Vec2 b) {
    constexpr float kSquaredTolerance = 1e-10f;
    const Vec2 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y < kSquaredTolerance;
}

}  // namespace tilewyrm
