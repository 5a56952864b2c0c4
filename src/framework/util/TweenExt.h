#pragma once

#include <string>

#include "engine/tween/Tweens.h"

/// Helpers over the tween engine, above all the screens' one-shot timer.
namespace tilewyrm::TweenExt {

/// `DoDelay(node, 0.5f).OnComplete(action)` runs the action once, even if the node is inactive by then. Destroying the
/// node or killing its tweens drops it.
Tween DoDelay(Node& tf, float duration);

/// A curved move to a world position. `dir` picks the side of the bend and `ang` its degrees; both are random unless
/// given.
Tween DoBezierMove(Node& tf, Vec2 endPos, float duration);
Tween DoBezierMove(Node& tf, Vec2 endPos, float duration, bool dir);
Tween DoBezierMove(Node& tf, Vec2 endPos, float duration, bool dir, float ang);

inline Vec2 Copy(Vec2 self) {
    return self;
}

/// A length of time, whatever its sign, as "05", "2:05" and "00:02:05".
std::string ToSecond(int64_t self);
std::string ToMinute(int64_t self);
std::string ToHour(int64_t self);

/// A point on a circle, at a random whole angle from `startRange` up to but excluding `endRange` degrees.
Vec2 RandomCircle(Vec2 center, float radius, int startRange, int endRange);

inline constexpr float kAtOnce = -1;
/// Destroys the present children `kAtOnce`, at the end of the frame (0), or after `delay` seconds.
void RemoveAllChild(Node& parent, float delay = 0);

}  // namespace tilewyrm::TweenExt
