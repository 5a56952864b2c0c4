/*
 * Starts and restarts the game for the tests, with clocks they can shift, a staged server and a
 * recorded SDK. Launch sets everything up in order, and LogIn adds the wait for the server's time.
 */
#include "GameManagerFixture.h"

#include "engine/core/Device.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "standin/sdk/DesktopSdk.h"

namespace tilewyrm {

void GameManagerFixture::Launch(int64_t secondsLater) {
    // The start is read from the running clock, so the shifts of successive launches add up.
    config.clock = [this, start = std::floor(Device::UnixTime()) + secondsLater](double runTime) {
        return start + runTime + static_cast<double>(slept);
    };
    config.bootClock = [this](double runTime) { return runTime + static_cast<double>(slept); };
    // Reset only after the start was read, since that reading already contains the slept seconds.
    slept = 0;
    Restart();
    server.Connect();
    sdkCalls.emplace(DesktopSdk::Install(locale));
    // Connected to the new game before its manager exists, so that no offer is missed.
    GameClockSignals::Instance().weeklyRewardDue.Connect([this](int rank) { rewardsOffered.push_back(rank); });
    Scene::Instance().Create("EventManager").Add<EventManager>();
    Scene::Instance().Create("Game").Add<GameManager>();
}

void GameManagerFixture::LogIn(int64_t secondsLater) {
    constexpr double kPatience = 120;
    Launch(secondsLater);
    while (!Manager().isStar && Time::Now() < kPatience) Frames(1);
    // ASSERT leaves only this method; the calling test goes on.
    ASSERT_TRUE(Manager().isStar);
}

void GameManagerFixture::Save() {
    Manager().SavaData();
    Frames(1);
}

NetWorkPlayData GameManagerFixture::CopyOnServer() {
    std::optional<NetWorkPlayData> stored;
    // The frame delivers the answer; without a stored copy value() throws.
    Net().LoadData<NetWorkPlayData>([&](bool, const Json&, auto copy) { stored = std::move(copy); });
    Frames(1);
    return stored.value();
}

}  // namespace tilewyrm
