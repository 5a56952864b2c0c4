/*
 * Builds each kind of tween as a pair of nested functions for Tweener. The outer one runs once,
 * when the delay is over, and reads the node's starting values; the inner one it returns applies
 * each eased progress. They hold the node by reference, which works because Tweener skips a tween
 * whose owner is gone.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/tween/Tweener.h"

namespace tilewyrm::Tweens {
namespace {

// Straight pieces for each stretch between two points of a path.
constexpr int kPathResolution = 10;
// Weights for mixing, axis by axis: 1 takes the tween's value, 0 keeps what the node has now.
constexpr Vec2 kBothAxes{1, 1};
constexpr Vec2 kAlongX{1, 0};
constexpr Vec2 kAlongY{0, 1};

/// Moves the chosen axes of one of a node's positions, and leaves the other to whoever else moves it.
Tween MoveAxes(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 axes, Vec2 to, float duration) {
    return Tweener::Instance().Add(node, TweenChannel::Move, duration, [=, &node]() -> TweenStep {
        // `from` is read once, but the step reads the position again each time, so tweens of x and
        // of y can run side by side.
        return [=, &node, from = (node.*get)()](float progress) {
            (node.*set)(glm::mix((node.*get)(), glm::mix(from, to, progress), axes));
        };
    });
}

/// The one size at which art is rasterised for a whole change of scale.
float DetailBetween(Vec2 from, Vec2 to) {
    // Art drawn for the end size is stretched at the start. Down to 0.6 of the start that is
    // accepted, so 1 to 0.7 uses 0.7. A deeper shrink uses the start, rounded up to a quarter: 1.1
    // to 0 uses 1.25.
    constexpr float kBlurLimit = 0.6f;
    constexpr float kStep = 0.25f;
    const float start = std::max(std::abs(from.x), std::abs(from.y));
    const float end = std::max(std::abs(to.x), std::abs(to.y));
    // A tween often starts where another was cut off; rounding keeps such starts from each getting a size of its own.
    return end >= kBlurLimit * start ? end : std::ceil(start / kStep) * kStep;
}

/// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vec2> Flatten(const std::vector<Vec2>& points) {
    // Clamping repeats the first and last points as the outer neighbours the spline asks for. The
    // list must not be empty; Path ensures this by putting the node's position in front.
    const auto at = [&](int index) { return points[std::clamp<int>(index, 0, std::ssize(points) - 1)]; };
    std::vector<Vec2> line;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        for (int step = 0; step < kPathResolution; ++step) {
            line.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / kPathResolution));
        }
    }
    // The steps of a stretch stop at nine tenths, since the next stretch begins with its end
    // point. The last point has no next stretch and is added here, so three points give 21.
    line.push_back(points.back());
    return line;
}

// Measures by length rather than by index, which keeps the speed even over short and long pieces.
// With pieces of 1 and 3, a fraction of 0.5 leaves 2 to walk: past the first piece and a third
// into the second. A fraction of 1 or more stays at the end point.
Vec2 PointAlong(const std::vector<Vec2>& line, float fraction) {
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += Length(line[i] - line[i - 1]);
    float left = total * fraction;
    for (size_t i = 1; i < line.size() && fraction < 1; ++i) {
        const float piece = Length(line[i] - line[i - 1]);
        // An easing that dips below 0 makes `left` negative, which is less than even a piece of no
        // length; the second test prevents dividing by that zero.
        if (left < piece && piece > 0) return glm::mix(line[i - 1], line[i], left / piece);
        left -= piece;
    }
    return line.back();
}

/// From -1 to 1, and 0 at both ends.
float Swing(float progress, int vibrations, bool fadeOut) {
    // The sine of a rounded multiple of pi is not quite 0, so the end is given exactly.
    if (progress >= 1) return 0;
    // One vibration is half a wave, so they alternate sides. With 4 and fading, the peak at
    // progress 1/8 is 0.875 and the one at 3/8 is -0.625.
    return std::sin(progress * vibrations * std::numbers::pi_v<float>) * (fadeOut ? 1 - progress : 1);
}

}  // namespace

Tween Move(Node& node, Vec2 to, float duration) {
    return MoveAxes(node, &Node::Position, &Node::SetPosition, kBothAxes, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    // The number fills both axes, and the weight of 0 discards its x.
    return MoveAxes(node, &Node::Position, &Node::SetPosition, kAlongY, Vec2(to), duration);
}

Tween Path(Node& node, std::vector<Vec2> points, float duration) {
    return Tweener::Instance().Add(node, TweenChannel::Move, duration, [&node, points]() mutable -> TweenStep {
        // Changes the function's own copy of the points, hence `mutable`. Tweener calls this once
        // per tween; another call would put in a second start.
        points.insert(points.begin(), node.Position());
        return [&node, line = Flatten(points)](float progress) { node.SetPosition(PointAlong(line, progress)); };
    });
}

Tween LocalMove(Node& node, Vec2 to, float duration) {
    return MoveAxes(node, &Node::LocalPosition, &Node::SetLocalPosition, kBothAxes, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return MoveAxes(node, &Node::LocalPosition, &Node::SetLocalPosition, kAlongX, Vec2(to), duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return MoveAxes(node, &Node::LocalPosition, &Node::SetLocalPosition, kAlongY, Vec2(to), duration);
}

Tween AnchoredMove(Node& node, Vec2 to, float duration) {
    return MoveAxes(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kBothAxes, to, duration);
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return Tweener::Instance().Add(node, TweenChannel::Scale, duration, [&node, to]() -> TweenStep {
        // The size for the art is settled here once, from the scale at the end of the delay, and
        // stays the same until progress is exactly 1.
        return [&node, to, from = node.Scale(), detail = DetailBetween(node.Scale(), to)](float progress) {
            node.SetPassingScale(glm::mix(from, to, progress), progress == 1 ? 0 : detail);
        };
    });
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2(to), duration);
}

Tween Rotate(Node& node, float toDegrees, float duration) {
    return Tweener::Instance().Add(node, TweenChannel::Rotate, duration, [&node, toDegrees]() -> TweenStep {
        // Blends the plain numbers without seeking the shorter way round: from 350 to 10 it turns
        // back through 340 degrees.
        return [=, &node, from = node.Rotation()](float progress) {
            node.SetRotation(std::lerp(from, toDegrees, progress));
        };
    });
}

Tween ShakeRotation(Node& node, float duration, float strength, int vibrations, bool fadeOut) {
    const auto begin = [=, &node]() -> TweenStep {
        // The rest angle is whatever the node has when the shake begins, so one started during
        // another rotation returns to that passing angle.
        return [=, &node, rest = node.Rotation()](float progress) {
            node.SetRotation(rest + strength * Swing(progress, vibrations, fadeOut));
        };
    };
    // Replaces the default OutQuad, which would crowd the vibrations into the first part of the
    // time.
    return Tweener::Instance().Add(node, TweenChannel::Rotate, duration, begin).SetEase(Ease::Linear);
}

Tween Value(Node& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // Both ends are fixed by the call, not read after the delay. The owner is not touched; it only
    // limits how long the tween lives.
    return Tweener::Instance().Add(owner, TweenChannel::Value, duration, [=]() -> TweenStep {
        return [=](float progress) { apply(std::lerp(from, to, progress)); };
    });
}

Tween Delay(Node& owner, float seconds) {
    const auto begin = []() -> TweenStep { return [](float) {}; };
    // With no duration, the first advance after the delay is also the last, so the completion
    // follows at once.
    return Tweener::Instance().Add(owner, TweenChannel::Delay, 0, begin).SetDelay(seconds);
}

void Kill(const Node& node) {
    Tweener::Instance().KillIf([&](const TweenState& tween) { return tween.owner.Get() == &node; });
}

void Kill(const Node& node, TweenChannel channel) {
    Tweener::Instance().KillIf(
        [&](const TweenState& tween) { return tween.owner.Get() == &node && tween.channel == channel; });
}

}  // namespace tilewyrm::Tweens
