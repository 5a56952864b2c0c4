#pragma once

#include <algorithm>
#include <cmath>

#include "arena/dragon/DragonData.h"
#include "engine/core/Geometry.h"

/// Where a dragon's parts meet. The art generator draws to these measures and the figure places the parts by them,
/// which is why any mix of levels joins up. Art units, y up, from the ground between the feet.
namespace tilewyrm::DragonAnatomy {

/// Where the joint lies in a part's sprite, as fractions of its size, whatever the level.
constexpr Vec2 kBodyPivot{0.66f, 0.02f};
constexpr Vec2 kHeadPivot{0.53f, 0.43f};
constexpr Vec2 kHornPivot{0.75f, 0.22f};

/// From the middle of the back to the root of either wing.
constexpr float kWingRoot = 80;

/// Six wing rigs serve five levels each, two hand rigs fifteen each.
constexpr int kLevelsPerWingRig = 5;
constexpr int kLevelsPerHandRig = 15;

/// 0 for a newly hatched part, 1 for a fully grown one.
constexpr float Growth(int level) {
    return static_cast<float>(std::clamp(level, 1, kMaxPartLevel) - 1) / (kMaxPartLevel - 1);
}

/// The joints that move as the body grows.
struct Joints {
    Vec2 head;
    Vec2 nearShoulder;
    Vec2 farShoulder;
    Vec2 wings;  ///< Midway between their roots.
    float headScale;
    float armScale;
};

inline Joints JointsOf(int bodyLevel) {
    const auto grown = [growth = Growth(bodyLevel)](float young, float old) { return std::lerp(young, old, growth); };
    return {
        .head = {grown(0, 14), grown(352, 560)},
        .nearShoulder = {grown(-66, -80), grown(168, 284)},
        .farShoulder = {grown(90, 100), grown(172, 296)},
        .wings = {grown(0, 8), grown(170, 310)},
        .headScale = grown(1, 0.86f),
        .armScale = grown(0.9f, 1.15f),
    };
}

/// How far the horns rise above the centre of the head.
inline float HornReach(int hornLevel) {
    return std::lerp(215.0f, 350.0f, Growth(hornLevel));
}

/// How far a wing spreads from its root.
inline float WingReach(int wingsLevel) {
    return std::lerp(196.0f, 430.0f, std::pow(Growth(wingsLevel), 0.8f));
}

/// How far the tail reaches from the middle of the body.
inline float TailReach(int bodyLevel) {
    return std::lerp(290.0f, 485.0f, Growth(bodyLevel));
}

/// The size of a box on the ground, centred between the feet, that holds the whole dragon.
inline Vec2 Extent(const PartLevels& levels) {
    const Joints joints = JointsOf(levels[BodyPart::Body]);
    const float wingTip = joints.wings.x + kWingRoot + WingReach(levels[BodyPart::Wings]);
    const float crown =
        std::max(HornReach(levels[BodyPart::Horns]), std::lerp(215.0f, 255.0f, Growth(levels[BodyPart::Head])));
    return {2 * std::max(wingTip, TailReach(levels[BodyPart::Body])), joints.head.y + crown * joints.headScale};
}

}  // namespace tilewyrm::DragonAnatomy
