/*
 * Runs GameManager's clock against a staged server and a device clock that a test can shift, and
 * checks lives, unlimited time, daily allowances and weekly prizes. LogIn restarts the game on the
 * same data some seconds later, and Advance lets it run on. Entries put into script replace the
 * server's next answers, and adding to slept lets time pass that the game has not seen. Requests()
 * hands over the requests since its last call, so tests call it once beforehand to drop those they
 * do not mean. A restart does not save, so whatever has to outlive it is saved first.
 */
#include <limits>

#include "GameManagerFixture.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "framework/rules/WeeklyPrize.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"
#include "levels/rules/WinRules.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kWeek = 7 * kDay;

class GameClockTest : public GameManagerFixture {
protected:
    // The login fills the player's record, the cloud copy and the server's day and week ends,
    // which the tests read from their first line.
    GameClockTest() { LogIn(); }

    /// Starts again this many seconds before midnight.
    void LogInBeforeMidnight(int seconds) {
        // With 1000 s left in the day and `seconds` at 3, the game starts again 997 s later. The
        // last line drops the requests of the login itself.
        Save();
        LogIn(Net().day_end - Utility::GetTime() - seconds);
        Requests();
    }

    void TakeFirstPlace() {
        Net().UploadPM(OrbenoFW::PMType::pk, 100, Net().week_end, {});
        Save();
    }

    // Needs a finished login, since the cloud copy is an optional that is read without a check.
    static void Claim() { SettleWeeklyReward(Player(), *Manager().user_NetWorkPlayData); }
};

TEST_F(GameClockTest, EachSecondCountsTheTimersDown) {
    int seconds = 0;
    GameClockSignals::Instance().secondPassed.Connect([&] { ++seconds; });
    const int64_t clock = Player().RemberCurMil;
    Player().RemainingTime = 2;
    Player().freeTime = 2;
    // The text reaches 00:00 in the second step and goes blank in the third. RemainingTime falls
    // from 2 to 1 in the first step and then stays there.
    for (const char* text : {"00:01", "00:00", ""}) {
        Advance(1);
        EXPECT_EQ(Manager().freeTime, text);
        EXPECT_EQ(Player().RemainingTime, 1);
    }
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(Player().RemberCurMil, clock + 3);
}

TEST_F(GameClockTest, ALongFrameCountsEachOfItsSecondsOnceAndASleepOnTop) {
    int seconds = 0;
    GameClockSignals::Instance().secondPassed.Connect([&] { ++seconds; });
    script["time"] = {kBroken};
    Player().RemainingTime = Player().freeTime = 5000;
    // One frame of five seconds: secondPassed has to fire for the seconds within it, and the timer
    // falls by exactly as many.
    engine->Step(5);
    EXPECT_GE(seconds, 4);
    EXPECT_EQ(Player().RemainingTime, 5000 - seconds);
    slept = 2000;
    Advance(1);
    // The sleep is taken off in one piece, without a signal for its seconds. If six signals came
    // in all, 5000 - 6 - 2000 leaves 2994.
    EXPECT_EQ(Player().freeTime, 5000 - seconds - 2000) << "counted down while the server is away";
    log.TakeErrors();
}

TEST_F(GameClockTest, ShortSleepsCountWhatPassedAndTheNextReplyLeavesAGrantWhole) {
    GrantReward(Player(), {.unlimitedHours = 1}, Manager().ServerNow());
    const int64_t start = Manager().ServerNow();
    for (int i = 0; i < 300; ++i) {
        // Each round lasts 1.6 s, 480 s in total. Losing the fraction of each sleep would leave
        // the clock at about 300.
        engine->Sleep(0.6);
        engine->Step(1);
    }
    const double passed = static_cast<double>(Manager().ServerNow() - start);
    EXPECT_NEAR(passed, 300 * 1.6, 2);
    EXPECT_NEAR(Player().freeTime, kHour - passed, 2);
    // The reply must not take the time that has already passed off the grant a second time.
    Manager().GetServerTime();
    Frames(2);
    EXPECT_NEAR(Player().freeTime, kHour - passed, 2);
}

// As the won screen pays a chest on a device clock 500 s behind, offline: the grant lasts its half hour when the game
// is killed a second after the win's own save, and when the first reply comes within the second of the win.
TEST_F(GameClockTest, UnlimitedLivesWonOnASlowDeviceBeforeTheFirstReplyLastTheirLength) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "answered at once");
        Save();
        server.deviceAhead = -500;
        // Enough broken answers to keep the server away until the script is cleared.
        script["time"].assign(100, kBroken);
        Launch(-500);
        Advance(3);
        if (!killed) {
            script["time"].clear();
            Manager().GetServerTime();
        }
        // At this point the grant can only be timed by the slow device clock; the first good reply
        // then moves the clock by 500 s, which must neither shorten nor lengthen the grant.
        SettleWin(Player(), {.unlimitedHours = 0.5}, Manager().ServerNow());
        SaveLocally();
        if (killed) {
            Advance(1);
            Launch();  // with no save since the win's
            script["time"].clear();
        }
        while (!Manager().isStar && Time::Now() < 60) Frames(1);
        // The half hour is 1800 s; the killed game ran one more second after the win, so 1799 are
        // left.
        EXPECT_NEAR(Player().freeTime, kHour / 2.0 - (killed ? 1 : 0), 2);
        // The remaining time and its end are both cleared, so that the second pass does not start
        // with the first one's grant.
        Player().freeTime = 0;
        Player().endfreeTime = 0;
    }
    log.TakeErrors();
}

TEST_F(GameClockTest, MidnightRenewsTheAllowancesOnce) {
    // This reference belongs to the running game and must not be used after the restart below.
    PlayerData& spent = Player();
    spent.limitBackAds = spent.limitTipsAds = spent.limitRefshAds = spent.lookAdsToPhysical = 0;
    spent.PKCount = spent.PKCountAdsAdd = spent.PKCountBuyAdd = 0;
    spent.dailyFreeCoinTimes = spent.dailyFreeRationsTimes = 0;
    LogInBeforeMidnight(3);
    // Logging in on the same day renews nothing.
    EXPECT_EQ(Player().PKCount, 0);
    const int64_t midnight = Net().day_end;

    // Three seconds lead up to midnight and seven follow, hence midnight + 7 in RemberCurMil.
    Advance(10);
    EXPECT_THAT(Requests(), ElementsAre("time"));
    // The whole record is compared, so the allowances set to 0 above have to be back at their
    // defaults, and a field that midnight should not touch would show up here too.
    EXPECT_EQ(Player(), (PlayerData{.uid = Player().uid,
                                    .name = Player().name,
                                    .PKAdsCurrDays = midnight + kDay,
                                    .RemberCurDay = midnight / kDay,
                                    .RemberCurMil = midnight + 7,
                                    .remberWeek = Net().week_end,
                                    .SendScoreCount = 3}));
}

TEST_F(GameClockTest, TheTickHasOneRequestUnderWayAtATime) {
    LogInBeforeMidnight(3);
    script["time"] = {kUnavailable};
    // Stops half a second before the request sent at midnight times out. The ticks in between must
    // not send another.
    Advance(3 + OrbenoFW::Network::Timeout() - 0.5);
    EXPECT_THAT(Requests(), ElementsAre("time"));
    // Past the timeout the request is repeated and answered, and the new day's values arrive.
    Advance(2);
    EXPECT_EQ(Player().SendScoreCount, 3);
}

TEST_F(GameClockTest, ALifeComesBackWhileTheGameRuns) {
    SpendLife(Player(), Utility::GetTime());
    SpendLife(Player(), Utility::GetTime());
    Save();
    // Two of five lives are spent, and the game comes back 5 s before the first refill is due.
    LogIn(kLifeRefillSeconds - 5);
    Requests();
    Advance(4);
    EXPECT_EQ(Player().physical, 3);

    script["time"] = {kBroken};
    // Ten seconds after the login the refill is 5 s old, so the next one is already 5 s nearer.
    // The broken reply does not hold it up.
    Advance(6);
    EXPECT_EQ(Player().physical, 4);
    EXPECT_EQ(Player().RemainingTime, kLifeRefillSeconds - 5);
    EXPECT_THAT(Requests(), Contains("time").Times(2));
    log.TakeErrors();
}

TEST_F(GameClockTest, TheClockCatchesUpAfterTheDeviceHasSlept) {
    SpendLife(Player(), Utility::GetTime());
    Player().PKCount = 0;
    Requests();
    slept = kDay;
    Advance(5);
    // A whole day away still costs a single request, whose answer brings both the lives and the
    // allowances.
    EXPECT_THAT(Requests(), ElementsAre("time"));
    EXPECT_EQ(Player().physical, kMaxLives);
    EXPECT_EQ(Player().PKCount, 5);
}

TEST_F(GameClockTest, WhileTheServerIsAwayAfterASleepTheClockGoesOnAndTheTimeIsAskedAgain) {
    // The first request and its first repeat fail; the third is answered.
    script["time"] = {kBroken, kBroken};
    const int64_t clock = Manager().ServerNow();
    slept = kHour;
    Requests();
    Frames(1);
    // The device clocks alone have moved the game clock on by the hour, since the first reply was
    // broken.
    EXPECT_EQ(Manager().ServerNow(), clock + kHour);
    SpendLife(Player(), Manager().ServerNow());
    // A clock left at its old value would end this timer an hour too early.
    EXPECT_EQ(Player().endRemainingTime, clock + kHour + kLifeRefillSeconds);

    Advance(2);
    EXPECT_NEAR(Player().RemberCurMil, clock + kHour + 2, 1);
    Advance(2);
    EXPECT_THAT(Requests(), Contains("time").Times(3));
    Advance(3);
    EXPECT_THAT(Requests(), Not(Contains("time"))) << "the third was answered";
    EXPECT_EQ(Player().physical, 4);
    log.TakeErrors();
}

TEST_F(GameClockTest, AReplyWrittenBeforeTheDeviceSleptLeavesTheClockNeverBehindAndAfterALongSleepAsksAgain) {
    for (const int asleep : {30, 1800}) {
        SCOPED_TRACE(asleep);
        const int64_t asked = Manager().ServerNow();
        Manager().GetServerTime();
        // The reply carries the time at which it was asked for, although it is read after the
        // sleep. The broken entry is for the request that follows a long sleep.
        script["time"] = {fmt::format(R"({{"systime":{},"dend":{},"wend":{}}})", asked, Net().day_end, Net().week_end),
                          kBroken};
        slept += asleep;
        Manager().Run();  // the first second after waking, before the reply is read
        Frames(1);
        Player().physical = kMaxLives;
        SpendLife(Player(), Manager().ServerNow());
        EXPECT_GE(Player().endRemainingTime, asked + asleep + kLifeRefillSeconds) << "timed by a clock left behind";

        Requests();
        // 30 s is under the limit of a minute and brings no further request; 1800 s brings one
        // that fails and one repeat.
        Advance(3);
        // After a long sleep it is asked again, and after the failure too.
        EXPECT_THAT(Requests(), Contains("time").Times(asleep > kMinute ? 2 : 0));
        // After the short sleep the broken entry is still unused and would spoil the next request.
        script["time"].clear();
        Manager().GetServerTime();
        Frames(1);
        EXPECT_NEAR(Player().RemberCurMil, asked + asleep + 3, 1);
    }
    log.TakeErrors();
}

TEST_F(GameClockTest, AnOlderSaveDoesNotPayASettledWeekAgain) {
    TakeFirstPlace();
    // A copy of the record from before the week was settled, put back further down.
    const PlayerData lastWeek = Player();
    LogIn(kWeek);
    Advance(1);
    Claim();
    TakeFirstPlace();

    Player() = lastWeek;
    // Only the device gets the old record. The server's copy still knows that the week was paid,
    // and the login has to go by that.
    SaveLocally();
    LogIn();
    Advance(1);
    EXPECT_THAT(rewardsOffered, ElementsAre(1));
}

TEST_F(GameClockTest, AWeekEndThatNoServerTimeCanMakeIsTakenAnewAndTheWeeksGoOn) {
    int64_t later = 0;
    // Subtracting from or adding to these two extremes can overflow, so the value has to be
    // rejected before it is used in sums.
    for (const int64_t weekEnd : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(weekEnd);
        NetWorkPlayData stored = CopyOnServer();
        stored.user_WeekEndTime = weekEnd;
        Net().SaveData(stored, {});
        Frames(1);
        // A device new to the account.
        for (const char* file : {"Data.txt", "Databak.txt"}) remove(data.Path() / file);
        LogIn(later);
        Advance(1);
        // An impossible week end says nothing about a week that has ended, so no rank is asked
        // for.
        EXPECT_THAT(Requests(), Not(Contains("rank")));
        EXPECT_EQ(Player().remberWeek, Net().week_end);
        Save();
        EXPECT_EQ(CopyOnServer().user_WeekEndTime, Net().week_end);

        // The next week's rank is asked, and its prize offered.
        rewardsOffered.clear();
        TakeFirstPlace();
        // The sum is stored in `later` and passed on in one step.
        LogIn(later += kWeek);
        Advance(1);
        EXPECT_THAT(rewardsOffered, ElementsAre(1));
        EXPECT_EQ(Player().remberWeek, Net().week_end);
        Claim();
        Save();
        later += kWeek;
    }
}

TEST_F(GameClockTest, ALoginWorksWithAServerThatWritesNumbersAsTexts) {
    Save();
    // Takes a real reply, turns two of its numbers into texts and puts it back as the next answer.
    // The frame below lets this callback run before the login needs it.
    Net().LoadData<NetWorkPlayData>([this](bool, Json reply, auto) {
        reply.update({{"code", "1"}, {"gamedata_savever", "41"}});
        script["load"] = {reply.dump()};
    });
    Frames(1);
    script["login"] = {R"({"code":"1","t":"T","sid":1,"scode":"s1","country":null,"continent":null,"qq":null})"};
    script["enter"] = {R"({"code":"1","uid":"7","secret":"S","nickname":null})"};
    script["time"] = {R"({"systime":"1799300000","dend":"1799366400","wend":"1799625600"})"};
    LogIn();
    EXPECT_EQ(Player().uid, "s67");
    EXPECT_EQ(Player().RemberCurMil, 1'799'300'000);
    EXPECT_EQ(Player().PKAdsCurrDays, 1'799'366'400);
    EXPECT_EQ(Net().userdata.savever, 41);
}

TEST_F(GameClockTest, UnlimitedLivesRunDownWhileTheGameIsClosed) {
    GrantReward(Player(), {.unlimitedHours = 1}, Manager().ServerNow());
    Save();
    // 3500 of the 3600 granted seconds pass while the game is closed.
    LogIn(kHour - 100);
    EXPECT_EQ(Player().freeTime, 100);
}

TEST_F(GameClockTest, WithoutTheServersTimeItsClockStandsStillUntilItHasAskedAgain) {
    Save();
    script["time"] = {kBroken};
    // Launch is used because LogIn would wait until the server has answered.
    Launch(kDay);
    const int64_t clock = Player().RemberCurMil;
    Advance(4);
    EXPECT_THAT(Requests(), Contains("time").Times(1));
    // The device says that a day has gone by, but before the server's first answer the game does
    // not take its word for it. The repeat comes between the fourth and the sixth second.
    EXPECT_EQ(Player().RemberCurMil, clock);
    Advance(2);
    EXPECT_GE(Player().RemberCurMil, clock + kDay);
    log.TakeErrors();
}

TEST_F(GameClockTest, AWeeklyRewardIsOfferedAtEachLoginUntilItIsClaimed) {
    TakeFirstPlace();
    LogIn(kWeek);
    Manager().GetServerTime();  // a second reply, before the rank is in
    Advance(1);
    // Two replies arrive before the rank does, yet the reward is offered once.
    EXPECT_THAT(rewardsOffered, ElementsAre(1));

    LogIn();
    Manager().GetServerTime();
    Advance(1);
    // The list lives in the fixture and outlasts restarts, so the second 1 is the offer of this
    // login.
    EXPECT_THAT(rewardsOffered, ElementsAre(1, 1));

    Claim();
    Save();
    LogIn();
    Advance(1);
    EXPECT_THAT(rewardsOffered, ElementsAre(1, 1));
    EXPECT_THAT(Requests(), Not(Contains("rank")));
}

TEST_F(GameClockTest, AFurtherWeekDoesNotDisplaceAnUnclaimedReward) {
    TakeFirstPlace();
    LogIn(kWeek);
    Advance(1);
    // The further week would give place 42, but the unclaimed first place is offered again. Only
    // after the claim does the next reply bring the 42.
    script["rank"] = {R"({"code": 1, "data": {"pm_paiming": "42"}})"};
    LogIn(kWeek);
    Advance(1);
    EXPECT_THAT(rewardsOffered, ElementsAre(1, 1));

    Claim();
    Manager().GetServerTime();
    Advance(1);
    EXPECT_THAT(rewardsOffered, ElementsAre(1, 1, 42));
}

TEST_F(GameClockTest, AFailedRankRequestIsRepeatedAndAnUnplacedWeekPaysNothing) {
    Save();
    script["rank"] = {R"({"code": -1})"};
    LogIn(kWeek);
    Advance(1);
    // A failed answer must not mark the week as done, or its rank would never be asked for again.
    EXPECT_NE(Player().remberWeek, Net().week_end);

    Manager().GetServerTime();
    Advance(1);
    // No place was taken, so the week is closed on the server without an offer.
    EXPECT_EQ(CopyOnServer().user_WeekEndTime, Net().week_end);
    EXPECT_THAT(rewardsOffered, IsEmpty());
}

}  // namespace
}  // namespace tilewyrm
