/*
 * Plays the opening of a chest as a single routine that SetTrigger starts. The leap moves and
 * scales the whole node, while the rattle, crouch and spring act on `body` alone, so the two
 * scales do not disturb each other. The lids change places after 0.4 + 0.35 + 0.18 = 0.93 seconds,
 * and the spring runs on for another 0.7.
 */
#include "levels/won/ChestAnimator.h"

#include "engine/layout/Props.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/MusicManager.h"

namespace tilewyrm {
namespace {

constexpr float kLeapSeconds = 0.4f;
constexpr float kRattleSeconds = 0.35f;
constexpr float kRattleDegrees = 6;
constexpr int kRattles = 6;
constexpr float kCrouchSeconds = 0.18f;
constexpr float kSpringSeconds = 0.7f;
constexpr Vec2 kCrouched{1.14f, 0.8f};

}  // namespace

void ChestAnimator::Load(const Props& props) {
    stage = props.Vector("stage");
    stageScale = props.Number("stageScale", stageScale);
    body = Bind<Node>("body");
    closedLid = Bind<Node>("body/lid");
    openLid = Bind<Node>("body/open");
}

void ChestAnimator::SetTrigger(std::string_view trigger) {
    if (trigger == kOpen) StartRoutine(Open());
}

Routine ChestAnimator::Open() {
    Tweens::LocalMove(GetNode(), stage, kLeapSeconds);
    Tweens::Scale(GetNode(), stageScale, kLeapSeconds).SetEase(Ease::OutBack);
    co_await Wait(kLeapSeconds);
    Tweens::ShakeRotation(*body, kRattleSeconds, kRattleDegrees, kRattles, false);
    co_await Wait(kRattleSeconds);
    Tweens::Scale(*body, kCrouched, kCrouchSeconds);
    co_await Wait(kCrouchSeconds);

    PlaySound(MusicAudio::OpenBox);
    closedLid->SetActive(false);
    openLid->SetActive(true);
    // The crouch lasts as long as the wait for it, so it may still have a last step to go. Ending
    // it keeps two tweens from driving the same scale.
    Tweens::Kill(*body, TweenChannel::Scale);
    Tweens::Scale(*body, 1, kSpringSeconds).SetEase(Ease::OutElastic);
}

}  // namespace tilewyrm
