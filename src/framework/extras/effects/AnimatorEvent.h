#pragma once

#include "engine/scene/Component.h"

namespace tilewyrm {

/// Runs callbacks at the moment that an animation chooses.
class AnimatorEvent final : public Component {
public:
    void SetData(std::function<void(bool)> action, bool right) {
        callBack = std::move(action);
        isRight = right;
    }
    void SetData(Action action) { callback = std::move(action); }

    // Copies are called, since a callback may set the next one.
    void EndOfGuessing() const {
        if (const auto action = callBack) action(isRight);
        if (const auto action = callback) action();
    }

private:
    std::function<void(bool)> callBack;
    Action callback;
    bool isRight = false;
};

}  // namespace tilewyrm
