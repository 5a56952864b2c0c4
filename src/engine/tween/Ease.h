#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/core/Geometry.h"

namespace tilewyrm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// How far an eased motion has come at a fraction of its time.
float Eased(Ease ease, float time);

/// A hand-drawn easing: a smooth line through (time, value) keys, which are in order of time.
struct Curve {
    std::vector<Vec2> keys;

    /// Without keys it is the straight line.
    float Evaluate(float time) const;
};

}  // namespace tilewyrm
