#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "server/Network.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoFW {

/// An engine, and a note of everything that the client's operations call back with.
class NetworkFixture : public EngineTest {
protected:
    struct Answer {
        bool ok;
        Json reply;
    };

    static Network& Net() { return Network::instance(); }

    Network::Callback Note() {
        return [this](bool ok, const Json& reply) { answers.push_back({ok, reply}); };
    }

    /// Runs one frame, which in lockstep completes a request, and tells how the noted operation ended.
    std::string Outcome() {
        Frames(1);
        const auto noted = std::exchange(answers, {});
        if (noted.size() != 1) return noted.empty() ? "silence" : "several answers";
        reply = noted[0].reply;
        return noted[0].ok ? "ok" : "error " + reply.at("errorcode").dump();
    }

    /// Starts again with transfers that take their own time, as in a real game.
    void LeaveLockstep() {
        config.lockstep = false;
        Restart();
    }

    [[nodiscard]] bool FramesUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 30000;
        for (int frame = 0; frame < kPatience; ++frame) {
            if (condition()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::vector<Answer> answers;
    /// What the last `Outcome` was about.
    Json reply;
};

}  // namespace tilewyrm::OrbenoFW
