#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <map>

#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "server/Network.h"
#include "standin/backend/Backend.h"
#include "standin/sdk/SdkCallLog.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {

/// The game manager with the desktop SDK and the local server's pages, whose answers a test can overrule.
/// Requests go by short names: login, reg, list, enter, load, save, time, rank.
class GameManagerFixture : public EngineTest {
protected:
    /// As a scripted answer: a reply that fails the client's check.
    static constexpr const char* kBroken = "broken";
    /// As a scripted answer: an error page, after which the client waits and sends the request again.
    static constexpr const char* kUnavailable = "unavailable";

    GameManagerFixture();

    /// Ends the game without saving, and starts it again `secondsLater` on the same data folder.
    void Launch(int64_t secondsLater = 0);
    /// Launches and runs until the server has told the game clock its time.
    void LogIn(int64_t secondsLater = 0);
    /// Saves, and lets the upload arrive.
    void Save();

    /// The requests since the last call.
    std::vector<std::string> Requests();
    NetWorkPlayData CopyOnServer();

    static GameManager& Manager() { return GameManager::instance(); }
    static OrbenoFW::Network& Net() { return OrbenoFW::Network::instance(); }

    /// Answers that are given, in turn, before the local server gets that request again. Change it between frames.
    std::map<std::string, std::deque<std::string>> script;
    /// Seconds that have passed on the device since the launch without the game seeing them.
    std::atomic<int64_t> slept = 0;
    std::string locale = "en-US";
    std::optional<SdkCallLog> sdkCalls;
    std::vector<int> rewardsOffered;

private:
    ScriptedServer::Response Answer(const ScriptedServer::Request& request);

    backend::BackendOptions options;
    backend::Backend backend;
    std::optional<ScriptedServer> server;
};

}  // namespace tilewyrm
