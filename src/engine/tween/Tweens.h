#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Starts tweens of a node: `Tweens::Scale(node, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(...)`. A new tween does not
/// replace an old one; Kill does. Fades and other tweens of widgets are in engine/ui/WidgetTweens.h.
namespace tilewyrm::Tweens {

// In world space.
Tween Move(Node& node, Vec2 to, float duration);
Tween MoveY(Node& node, float to, float duration);
/// Along a smooth curve from where the node is through the points, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec2> points, float duration);

// In the parent's space.
Tween LocalMove(Node& node, Vec2 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween AnchoredMove(Node& node, Vec2 to, float duration);

Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Rotate(Node& node, float toDegrees, float duration);

/// Swings `vibrations` times by up to `strength`, and ends where it began.
Tween ShakeRotation(Node& node, float duration, float strength, int vibrations, bool fadeOut = true);

Tween Value(Node& owner, float from, float to, float duration, std::function<void(float)> apply);
/// Changes nothing; its completion is a one-shot timer.
Tween Delay(Node& owner, float seconds);

/// Stops a node's tweens where they are, without their completions.
void Kill(const Node& node);
void Kill(const Node& node, TweenChannel channel);

}  // namespace tilewyrm::Tweens
