/*
 * Lets an ornament fall and adds sideways and turning motions chosen by the node's name. These
 * work on x, y and rotation separately, so they can run side by side. Most sideways and turning
 * steps draw a random target and start themselves again on completion, without an end of their
 * own. The fall therefore sets the ornament's lifetime: when it completes, the node is destroyed.
 */
#include "levels/extras/LevevShipin.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace tilewyrm {
namespace {

constexpr int kHalfStage = 540;
constexpr float kFallDistance = 1920;
constexpr float kFallSeconds = 60;
constexpr float kDriftSpeed = 12.5f;
constexpr float kWanderSeconds = 50;
constexpr int kWidestSwing = 5;
constexpr float kSwingSeconds = 1;
/// An ornament that leans further than this is set upright before it swings.
constexpr float kSteepestLean = 30;
constexpr int kLeastFlutter = 10;
constexpr int kWidestFlutter = 30;
constexpr float kFlutterSeconds = 3;

int RandomFrom(int least, int most) {
    // One is added because Range stops short of its upper bound and `most` itself must be able to
    // come up.
    return Random::Cosmetic().Range(least, most + 1);
}

/// From -180 to 180 degrees.
float Lean(const Node& node) {
    // The remainder is taken to the nearest full turn: 350 becomes -10, and 190 becomes -170.
    return std::remainder(node.Rotation(), 360.0f);
}

}  // namespace

float LevevShipin::RandomX() {
    return static_cast<float>(Random::Cosmetic().Range(-kHalfStage, kHalfStage));
}

void LevevShipin::Start() {
    const std::string& name = GetNode().Name();
    if (name == "0" || name == "3") ItemAction();
    if (name == "1" || name == "4") ItemAction2();
    if (name == "2") ItemAction3();
}

void LevevShipin::ItemAction() {
    const int speed = RandomFrom(1, 2);
    const auto step = static_cast<float>(RandomFrom(0, 1) == 0 ? speed : -speed);
    ItemActionMovex();
    // The turn of one or two degrees is applied per update of the fall, so its speed depends on
    // the update rate.
    Fall().OnUpdate([this, step] { GetNode().SetRotation(GetNode().Rotation() + step); });
}

void LevevShipin::ItemAction2() {
    ItemActionMovex();
    ObjRotate(kWidestSwing);
    Fall();
}

void LevevShipin::ItemAction3() {
    ItemRotate();
    ObjhudieRotate(kWidestFlutter);
    Fall();
}

Tween LevevShipin::Fall() {
    Node& ornament = GetNode();
    return Tweens::MoveY(ornament, ornament.Position().y - kFallDistance, kFallSeconds).OnComplete([&ornament] {
        ornament.Destroy();
    });
}

void LevevShipin::ItemActionMovex() {
    const float target = RandomX();
    // The time follows from the distance, which keeps the speed constant: from -100 to 150 is 250
    // units and takes 20 seconds.
    const float seconds = std::abs(target - GetNode().LocalPosition().x) / kDriftSpeed;
    Tweens::LocalMoveX(GetNode(), target, seconds).OnComplete([this] { ItemActionMovex(); });
}

void LevevShipin::ItemRotate() {
    // The time is fixed here, so a near target makes for a slower wander than a far one.
    Tweens::LocalMoveX(GetNode(), RandomX(), kWanderSeconds).OnComplete([this] { ItemRotate(); });
}

void LevevShipin::ObjRotate(int bound) {
    const int angle = RandomFrom(1, bound);
    const float lean = Lean(GetNode());
    const int otherSide = lean > 0 ? -angle : angle;
    const auto target = static_cast<float>(std::abs(lean) > kSteepestLean ? 0 : otherSide);
    // The angle just drawn becomes the next bound, so the swing never widens: 5 may lead to 3,
    // then 1, where it stays. A lean of 40 is first brought to 0, and the swing goes on from
    // there.
    Tweens::Rotate(GetNode(), target, kSwingSeconds).OnComplete([this, angle] { ObjRotate(angle); });
}

void LevevShipin::ObjhudieRotate(int bound) {
    const int angle = RandomFrom(kLeastFlutter, bound);
    const float lean = Lean(GetNode());
    // A lean from -60 to 0 turns to the positive side and any other to the negative one. Starting
    // at 0, the targets may be 20, then -15, then 25.
    const bool leansRight = lean <= 0 && lean >= -2 * kSteepestLean;
    Tweens::Rotate(GetNode(), static_cast<float>(leansRight ? angle : -angle), kFlutterSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ObjhudieRotate(kWidestFlutter); });
}

}  // namespace tilewyrm
