#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "server/Network.h"
#include "standin/sdk/SdkCallLog.h"
#include "support/EngineTest.h"
#include "support/StagedServer.h"

namespace tilewyrm {

/// The game manager with the desktop SDK and a server whose answers a test can overrule.
class GameManagerFixture : public EngineTest {
protected:
    static constexpr const char* kBroken = StagedServer::kBroken;
    static constexpr const char* kUnavailable = StagedServer::kUnavailable;

    /// Ends the game without saving, and starts it again `secondsLater` on the same data folder.
    void Launch(int64_t secondsLater = 0);
    /// Launches and runs until the server has told the game clock its time.
    void LogIn(int64_t secondsLater = 0);
    /// Saves, and lets the upload arrive.
    void Save();

    /// The requests since the last call.
    std::vector<std::string> Requests() { return server.TakeRequests(); }
    NetWorkPlayData CopyOnServer();

    static GameManager& Manager() { return GameManager::instance(); }
    static OrbenoFW::Network& Net() { return OrbenoFW::Network::instance(); }

    /// Seconds that have passed on the device since the launch without the game seeing them.
    std::atomic<int64_t> slept = 0;
    StagedServer server{data.Path()};
    decltype(server.script)& script = server.script;
    std::string locale = "en-US";
    std::optional<SdkCallLog> sdkCalls;
    std::vector<int> rewardsOffered;
};

}  // namespace tilewyrm
