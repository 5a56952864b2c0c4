/*
 * Keeps the state of every tween and moves each one on once per Advance, working out its progress
 * afresh from the clock, so nothing drifts with the frame rate. Ending, killing and failing all
 * just set `over`; the list shrinks only after the walk.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tilewyrm {

Tweener& Tweener::Instance() {
    return Engine::Service<Tweener>();
}

Tween Tweener::Add(Node& owner, TweenChannel channel, float duration, std::function<TweenStep()> begin) {
    tweens.push_back(std::make_shared<TweenState>(TweenState{owner, channel, Time::Now(), duration, std::move(begin)}));
    return Tween(tweens.back()).SetEase(Ease::OutQuad);
}

void Tweener::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : tweens) tween->over |= matches(*tween);
}

void Tweener::Advance() {
    // By index: a callback may add tweens, which first advance on the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The reference survives a callback that adds tweens: the vector may reallocate, but the
        // state stays where its shared pointer holds it.
        TweenState& tween = *tweens[i];
        if (!tween.IsRunning()) continue;
        // A callback that throws skips the reset, so its tween ends instead of failing again every
        // frame.
        bool failed = true;
        Guarded([&] {
            Advance(tween);
            failed = false;
        });
        tween.over |= failed;
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void Tweener::Advance(TweenState& tween) {
    const double elapsed = Time::Now() - tween.createdAt - tween.delay;
    if (elapsed < -Time::kTolerance) return;
    if (!tween.step) tween.step = tween.begin();

    const bool ends = tween.duration <= 0 || (tween.loops != Tween::kForever &&
                                              elapsed + Time::kTolerance >= double{tween.duration} * tween.loops);
    if (ends) {
        // Bypasses the easing so that the end is exact. Two yoyo passes finish back at 0, three at
        // 1.
        tween.step(tween.yoyo && tween.loops % 2 == 0 ? 0 : 1);
    } else {
        const double passes = std::max(elapsed, 0.0) / tween.duration;
        const double time = passes - std::floor(passes);
        // At 1.25 passes a yoyo tween is on its way back and eases 0.75.
        const bool backwards = tween.yoyo && std::fmod(passes, 2) >= 1;
        tween.step(tween.ease(static_cast<float>(backwards ? 1 - time : time)));
    }
    if (tween.onUpdate && tween.IsRunning()) tween.onUpdate();
    if (!ends || !tween.IsRunning()) return;
    // Set before the completion runs, which therefore sees this tween as no longer running.
    tween.over = true;
    if (tween.onComplete) tween.onComplete();
}

}  // namespace tilewyrm
