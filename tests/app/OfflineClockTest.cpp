/*
 * Checks that the timers of lives and unlimited lives stay true when the game cannot learn the
 * server's time. Each test logs in first, cuts the time off, and plays until a life is spent or a
 * win pays free time. It then lets a login finish and compares the timers, within a few seconds.
 */
#include "framework/manager/GameManager.h"
#include "framework/rules/Lives.h"
#include "framework/util/Durations.h"
#include "support/HardshipTest.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

constexpr const char* kStart = "UILevelEntry/BG/Bottom/btnStart";

/// The whole game on a phone that sleeps and wakes without a network, against a server that keeps the true time.
class OfflineClockTest : public HardshipTest {
protected:
    void StartOnline(int level) {
        LaunchStaged();
        AwaitLogin();
        Do("set isFinishGuide true");
        Do(fmt::format("set curLevel {}", level));
        Wait(1);
    }

    void ComeBackOnline(int64_t secondsLater) {
        Quit();
        options.clock += secondsLater;
        server.Recover();
        LaunchStaged();
        AwaitLogin();
        Wait(1);
    }

    /// Starts again a day later, with every request for the server's time failing, and starts the level.
    void StartADayLaterOffline() {
        Quit();
        options.clock += kDay;
        // Far more broken replies than a test is meant to use up, so the time stays unknown until
        // the script is cleared.
        server.script["time"].assign(1000, StagedServer::kBroken);
        LaunchStaged();
        Wait(3);
        Tap(kStart);
    }

    static const PlayerData& Record() { return Player(); }
};

TEST_F(OfflineClockTest, ALifeSpentAfterWakingWithoutANetworkIsAQuarterHourAway) {
    StartOnline(7);
    server.Fail(StagedServer::kDown);
    Do("sleep 1800");
    Wait(3);
    Tap(kStart);
    EXPECT_EQ(Record().physical, 4);

    ComeBackOnline(kMinute);
    EXPECT_EQ(Record().physical, 4);
    // The refill runs from the moment the life was spent, so the minute away is already taken off.
    EXPECT_NEAR(Record().RemainingTime, kLifeRefillSeconds - kMinute, 15);
    EXPECT_THAT(TakeOtherErrors(), testing::IsEmpty());
}

TEST_F(OfflineClockTest, UnlimitedLivesWonBeforeTheFirstReplyRunTheirLength) {
    StartOnline(10);
    StartADayLaterOffline();
    LevelPlayer::Win(*driver);
    for (double waited = 0; Record().freeTime == 0 && waited < 10; waited += 0.5) Wait(0.5);
    ASSERT_NEAR(Record().freeTime, 30 * kMinute, 1);

    const double wonAt = Time::Now();
    server.script["time"].clear();
    AwaitLogin();
    // Free time runs from the win, not from the first reply: if 12 seconds pass before the login
    // ends, 1788 of the 1800 are left.
    EXPECT_NEAR(Record().freeTime, 30 * kMinute - (Time::Now() - wonAt), 2);
    TakeOtherErrors();
}

TEST_F(OfflineClockTest, UnlimitedLivesWonBeforeTheFirstReplyAddNothingOfAGrantThatEndedWhileTheGameWasClosed) {
    StartOnline(10);
    Do(fmt::format("set endfreeTime {}", GameManager::instance().ServerNow() + kHour));
    Do(fmt::format("set freeTime {}", kHour));
    Wait(1);
    StartADayLaterOffline();
    // The old grant may leave freeTime above zero, so the loop below watches the end time change
    // instead.
    const double endedAt = Record().endfreeTime;
    LevelPlayer::Win(*driver);
    for (double waited = 0; Record().endfreeTime == endedAt && waited < 10; waited += 0.5) Wait(0.5);

    server.script["time"].clear();
    AwaitLogin();
    // About 1800 seconds, not 5400: the old hour ran out during the day away.
    EXPECT_NEAR(Record().freeTime, 30 * kMinute, 15);
    TakeOtherErrors();
}

}  // namespace
}  // namespace tilewyrm
