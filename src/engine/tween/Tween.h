#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace tilewyrm {

struct TweenState;

/// What a tween changes, so that one kind can be killed and the others left.
enum class TweenChannel { Move, Scale, Rotate, Fade, Value, Delay };

/// A handle to a running tween. Dropping it stops nothing, and using it after the tween's end does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// The tween takes its starting values when the delay is over.
    const Tween& SetDelay(float seconds) const;
    /// OutQuad unless set.
    const Tween& SetEase(Ease ease) const;
    const Tween& SetEase(Curve curve) const;
    /// With `yoyo`, every second pass runs backwards.
    const Tween& SetLoops(int count, bool yoyo = false) const;
    const Tween& OnUpdate(Action action) const;
    const Tween& OnComplete(Action action) const;

    bool IsRunning() const;
    /// Stops it where it is, without its completion.
    void Kill() const;

private:
    template <class Change>
    const Tween& With(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace tilewyrm
