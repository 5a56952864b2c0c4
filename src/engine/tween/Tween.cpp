/*
 * Each setter locks the weak pointer, changes the state that Tweener advances, and returns the
 * handle so that calls chain. When the state is gone the change is skipped, so a handle may
 * outlive its tween.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweener.h"

namespace tilewyrm {

template <class Change>
const Tween& Tween::With(Change change) const {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

const Tween& Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = [ease](float time) { return Eased(ease, time); }; });
}

const Tween& Tween::SetEase(Curve curve) const {
    return With([&](TweenState& tween) { tween.ease = [curve](float time) { return curve.Evaluate(time); }; });
}

const Tween& Tween::SetLoops(int count, bool yoyo) const {
    // The count is of passes, not repeats: 1 plays once. The total time is the duration times the
    // count, after one delay.
    return With([&](TweenState& tween) {
        tween.loops = count;
        tween.yoyo = yoyo;
    });
}

const Tween& Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

const Tween& Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::Kill() const {
    // Only marks the state. Tweener drops it at the end of an Advance, so a kill from a callback
    // leaves the list being walked intact.
    With([](TweenState& tween) { tween.over = true; });
}

}  // namespace tilewyrm
