#pragma once

#include "engine/ui/TweenAnimation.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {

/// Plays its node's tween animation again and again, with a rest in between.
class PopupTweenAni final : public Component {
private:
    static constexpr float kRestSeconds = 3;

    void Awake() override {
        ani = Bind<TweenAnimation>(".");
        ani->completed.Connect(
            [this] { TweenExt::DoDelay(GetNode(), kRestSeconds).OnComplete([this] { ani->Restart(); }); });
    }

    TweenAnimation* ani = nullptr;
};

}  // namespace tilewyrm
