#pragma once

#include "engine/scene/Message.h"
#include "engine/ui/TweenAnimation.h"

namespace tilewyrm {

/// Plays its node's tween animation at the message "Go", which the effect browser sends to its arrows.
class PlayOnGo final : public Component, public MessageListener {
public:
    static constexpr std::string_view kMessage = "Go";

    void OnMessage(std::string_view message) override {
        if (message == kMessage) Bind<TweenAnimation>(".")->Restart();
    }
};

}  // namespace tilewyrm
