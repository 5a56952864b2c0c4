/*
 * Checks how SDK reports get from the thread they arrive on to the main thread. A listener passes
 * an action to EventManager::AddCallBack, and the actions run in later frames, where they record
 * their number. The tests cover order, races between reports and new listeners, and a restart
 * while reports are still pending.
 */
#include <thread>

#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "sdk/OrbenoApp.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnLoginListener.h"
#include "shop/ads/ShowAdsEvent.h"
#include "standin/sdk/DesktopSdk.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoSDK {
namespace {

constexpr int kReports = 200;

/// An engine that does not wait for the SDK, so that reports really race with frames.
class SdkThreads : public EngineTest {
protected:
    SdkThreads() {
        // Has to be set before the restart, which builds the engine that runs without waiting. The
        // restart also comes before the EventManager and the SDK are set up, as both belong to the
        // new engine.
        config.lockstep = false;
        Restart();
        Scene::Instance().Create("EventManager").Add<EventManager>();
        DesktopSdk::Install("en").prompted.Connect([](const SdkPrompt& prompt) { prompt.answer(true); });
    }

    /// A report that never arrives ends the test by its time-out.
    void FramesUntilHandled(size_t count) {
        while (handled.size() < count) Frames(1);
    }

    // Gives an action that checks its thread and notes its number when it is run. Since it runs on
    // the main thread, the vector needs no lock.
    Action Handle(int number) {
        return [this, number] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            handled.push_back(number);
        };
    }

    // Set while the fixture is built, on the thread that also runs the test.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> handled;
};

TEST_F(SdkThreads, ReportsComeFromAnotherThreadAndAreHandledInOrderOnTheMainOne) {
    OrbenoApp::GuestLogin(OnLoginListener::Create(
        [this](int, const std::string&) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            EventManager::AddCallBack(Handle(0));
        },
        nullptr));
    // Odd numbers use a reward ad and even ones an interstitial. With the login's 0, the numbers
    // up to 199 make 200 reports.
    for (int i = 1; i < kReports; ++i) {
        (i % 2 ? ShowAdsEvent::ShowReward : ShowAdsEvent::InstanceAds)("ready", "play", Handle(i));
        Frames(1);
    }
    FramesUntilHandled(kReports);
    for (int i = 0; i < kReports; ++i) ASSERT_EQ(handled[i], i);
}

TEST_F(SdkThreads, NativeEntriesRaceWithEachOtherAndWithNewListeners) {
    const auto listen = [this] { OnIntersListener::Create([this] { EventManager::AddCallBack(Handle(0)); }); };
    const auto report = [] {
        for (int i = 0; i < kReports; ++i) OnIntersListener::onIosResult();
    };
    // A listener has to be in place before the first thread reports.
    listen();
    // Both threads join when they go out of scope, after the frames below have run.
    const std::jthread first(report), second(report);
    for (int i = 0; i < kReports; ++i) listen();
    // Two threads with 200 reports each make 400 actions; replacing the listener meanwhile must
    // not lose one, or the wait never ends.
    FramesUntilHandled(2 * kReports);
}

TEST_F(SdkThreads, TheGameCanEndWithReportsUnderWay) {
    for (int i = 0; i < kReports; ++i) ShowAdsEvent::ShowReward("ready", "play", Handle(i));
    Restart();
    // A fresh EventManager gets two frames in which to run anything left over from the old engine;
    // not one of the old actions may reach it.
    Scene::Instance().Create("EventManager").Add<EventManager>();
    Frames(2);
    EXPECT_TRUE(handled.empty());
}

}  // namespace
}  // namespace tilewyrm::OrbenoSDK
