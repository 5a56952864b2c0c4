#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tilewyrm {

/// Applies a tween's eased progress, 0 at its start and exactly 1 at its end.
using TweenStep = std::function<void(float progress)>;

/// All there is to one tween; a Tween is a weak handle to it.
struct TweenState {
    bool IsRunning() const { return !over && owner; }

    Ref<Node> owner;
    TweenChannel channel = TweenChannel::Value;
    double createdAt = 0;
    float duration = 0;
    /// Takes the starting values, once the delay is over.
    std::function<TweenStep()> begin;

    TweenStep step;
    float delay = 0;
    std::function<float(float)> ease;
    int loops = 1;
    bool yoyo = false;
    Action onUpdate;
    Action onComplete;
    bool over = false;
};

/// Advances all tweens, oldest first. A tween goes on while its node is inactive, and dies with it.
class Tweener {
public:
    static Tweener& Instance();

    Tween Add(Node& owner, TweenChannel channel, float duration, std::function<TweenStep()> begin);
    void KillIf(const std::function<bool(const TweenState&)>& matches);
    void Advance();

private:
    static void Advance(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace tilewyrm
