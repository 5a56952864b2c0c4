/*
 * Moves and tints a fighter's node with two independent tween channels: Move for position and
 * Value for colour. Lunge, Flinch and Dodge go through Dart, which ends at the local origin, so
 * the node has to rest at the origin of its parent. Fall alone does not come back. Each new move
 * first kills its channel, so a blow may interrupt a lunge without two tweens pulling at one node.
 */
#include "arena/battle/FighterStance.h"

#include "engine/graphics/DrawState.h"
#include "engine/tween/Tweens.h"

namespace tilewyrm {
namespace {

// Where each move takes a dragon that faces right.
constexpr Vec2 kRearBack{-35, 0};
constexpr Vec2 kSpring{90, 30};
constexpr Vec2 kKnockBack{-50, 0};
constexpr Vec2 kHop{-20, 140};
constexpr Vec2 kThrown{-260, 160};

constexpr float kSnapTime = 0.08f;
constexpr float kHopTime = 0.12f;
constexpr float kRecoverTime = 0.3f;
constexpr Color kFlash = Color::Rgb(0xff5a4a);

// Mirrors the horizontal part only: a knock-back of {-50, 0} becomes {50, 0} for a dragon that
// faces left, while height stays as it is.
Vec2 Facing(float forward, Vec2 offset) {
    return {offset.x * forward, offset.y};
}

}  // namespace

void FighterStance::Lunge(float forward, float windUp) {
    Tweens::Kill(GetNode(), TweenChannel::Move);
    // The spring is taken out of the wind-up: with 0.25 seconds the dragon rears for 0.17 and
    // darts for 0.08, reaching full stretch at 0.25. The wind-up therefore has to be longer than
    // kSnapTime.
    Tweens::LocalMove(GetNode(), Facing(forward, kRearBack), windUp - kSnapTime).OnComplete([this, forward] {
        Dart(Facing(forward, kSpring), kSnapTime, kRecoverTime);
    });
}

void FighterStance::Flinch(float forward) {
    Dart(Facing(forward, kKnockBack), kSnapTime, kRecoverTime);
    Tint(kFlash, Color(), kRecoverTime);
}

void FighterStance::Dodge(float forward) {
    Dart(Facing(forward, kHop), kHopTime, kRecoverTime);
}

void FighterStance::Fall(float forward, float duration) {
    Tweens::Kill(GetNode(), TweenChannel::Move);
    Tweens::LocalMove(GetNode(), Facing(forward, kThrown), duration);
    Tint(kFlash, kFlash.WithAlpha(0), duration);
}

void FighterStance::Style(DrawState& state) const {
    // Multiplies rather than replaces, so the flash comes on top of the tint already in the draw
    // state.
    state.tint = state.tint * tint;
}

void FighterStance::Dart(Vec2 offset, float out, float back) {
    Tweens::Kill(GetNode(), TweenChannel::Move);
    Tweens::LocalMove(GetNode(), offset, out).OnComplete([this, back] {
        Tweens::LocalMove(GetNode(), Vec2(0), back).SetEase(Ease::InOutQuad);
    });
}

void FighterStance::Tint(Color from, Color to, float duration) {
    Tweens::Kill(GetNode(), TweenChannel::Value);
    Tweens::Value(GetNode(), 0, 1, duration, [this, from, to](float progress) {
        // InQuad starts slowly, so the flash lingers: halfway through the time only a quarter of
        // the change is done.
        Change(tint, Color::Mix(from, to, progress));
    }).SetEase(Ease::InQuad);
}

}  // namespace tilewyrm
