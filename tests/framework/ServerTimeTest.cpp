#include <fmt/format.h>

#include <set>

#include "GameManagerFixture.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "framework/rules/DailyReset.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "framework/util/Durations.h"
#include "server/protocol/Calendar.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Calendar::DayEnd;
using OrbenoFW::Calendar::WeekEnd;

constexpr int64_t kYears = 5 * 365 * int64_t{kDay};
/// Behind by a day, and by so much more that the true time after it is more than a day ahead of the clock.
constexpr int64_t kDayBehind = -(kDay + 10 * kMinute);
constexpr int kSpentLives = 2;
constexpr double kGrantHours = 0.5;
constexpr int64_t kPrizeCoins = 1000;
/// The server tells whole seconds, the game counts whole seconds, a reply takes a frame or two, and a countdown may be
/// three seconds off its end before a reply sets it to that.
constexpr double kLeeway = 4;
/// Short sleeps, as of a phone that the player wakes often for a moment.
constexpr int kShortSleeps = 300;
constexpr double kShortSleep = 0.6;

/// A server's reply that tells this time, with the day and the week that it stands in.
std::string TimeReply(int64_t time) {
    return fmt::format(R"({{"systime":{},"dend":{},"wend":{}}})", time, DayEnd(time), WeekEnd(time));
}

/// The game manager against a server that can be late, early or silent, and a device that sleeps and restarts. After
/// every step it checks the rules of time, by the game's own server clock:
/// - within a run that clock never steps back;
/// - days only move on, and each renews the allowances once;
/// - a week's prize is offered only once its week has ended, once for each week, and paid once;
/// - no life spent is back sooner than a refill after its spend for each life before it;
/// - unlimited lives run their length of the clock; where it steps back, as at the first reply of a run, they end
///   somewhere between their end by the clock before and by the clock after, never past their countdown.
class ServerTimeTest : public GameManagerFixture {
protected:
    /// Logs in `before` seconds before `end`, having placed first on the week's board, and spends.
    void StartBefore(int64_t end, int64_t before) {
        Net().UploadPM(OrbenoFW::PMType::pk, 100, Net().week_end, {});
        Save();
        LogIn(end - before - static_cast<int64_t>(Device::UnixTime()));
        coins = Player().coin;
        Spend();
    }

    /// Every allowance of the day, two lives, and a grant of unlimited lives from now on.
    void Spend() {
        PlayerData& record = Player();
        record.dailyFreeCoinTimes = 0;
        const int64_t now = Manager().ServerNow();
        for (int i = 0; i < kSpentLives; ++i) ASSERT_TRUE(SpendLife(record, now));
        GrantReward(record, {.unlimitedHours = kGrantHours}, now);
        spentAt = lastNow = now;
        grantEnd = latestEnd = static_cast<double>(now) + kGrantHours * kHour;
        Save();
        Check();
    }

    void Restart() {
        Save();
        Launch();
        lastHeard.reset();
    }

    /// Runs and checks after every frame of `frame` seconds.
    void Follow(double seconds, float frame = 0.25f) {
        for (double run = 0; run < seconds && !HasFailure(); run += frame) {
            engine->Step(frame);
            Check();
        }
    }

    void SleepFor(double seconds) {
        engine->Sleep(seconds);
        engine->Step(1);
        Check();
    }

    /// Until every life is back and the grant is over, or long after either should be.
    void FollowToTheEnd() {
        for (double run = 0; run < 3 * kHour && !HasFailure() && !IsOver(); run += 1) {
            engine->Step(1);
            Check();
        }
        EXPECT_TRUE(IsOver());
    }

    static bool IsOver() { return HasFullLives(Player()) && !HasUnlimitedLives(Player()); }

    void Check() {
        PlayerData& record = Player();
        const int64_t now = Manager().ServerNow();
        if (Net().clock.Heard()) {
            if (lastHeard) {
                EXPECT_GE(now, *lastHeard) << "the clock stepped back";
            }
            lastHeard = now;
        }
        // What the clock's steps back leave as it was.
        if (now < lastNow) {
            spentAt -= static_cast<double>(lastNow - now);
            grantEnd -= static_cast<double>(lastNow - now);
        }
        lastNow = now;

        if (record.dailyFreeCoinTimes == kShopGifts) {
            if (!renewedDays.empty()) {
                EXPECT_GT(record.RemberCurDay, renewedDays.back()) << "a day renewed again";
            }
            renewedDays.push_back(record.RemberCurDay);
            record.dailyFreeCoinTimes = 0;
        }

        for (; prizesSeen < rewardsOffered.size(); ++prizesSeen) {
            EXPECT_GE(now, askedWeek) << "a week's prize before its end";
            EXPECT_TRUE(weeksOffered.insert(askedWeek).second) << "a week's prize offered twice";
            EXPECT_TRUE(Manager().ClaimWeeklyPrize({.coins = kPrizeCoins}));
        }
        EXPECT_EQ(record.coin, coins + kPrizeCoins * static_cast<int64_t>(weeksOffered.size())) << "paid twice";
        if (Manager().user_NetWorkPlayData) askedWeek = Manager().user_NetWorkPlayData->user_WeekEndTime;

        for (int life = 1; life <= kSpentLives; ++life) {
            const bool early = static_cast<double>(now) < spentAt + life * kLifeRefillSeconds - 1;
            if (early) {
                EXPECT_LT(record.physical, kMaxLives - kSpentLives + life) << "life " << life << " back early";
            }
        }
        // Until the login has ended with the server's time, the countdown may stand still, and the merge with the
        // cloud copy may take the copy's.
        const auto left = [now](double end) {
            return std::clamp<double>(end - static_cast<double>(now), 0, kGrantHours * kHour);
        };
        if (Manager().isStar) {
            EXPECT_GE(record.freeTime, left(grantEnd) - kLeeway) << "unlimited lives cut short";
            EXPECT_LE(record.freeTime, left(latestEnd) + kLeeway) << "unlimited lives run long";
        }
    }

    int64_t coins = 0;
    double spentAt = 0;
    /// The grant's end by the clock, moved back with it, and as it stood before any step back.
    double grantEnd = 0;
    double latestEnd = 0;
    int64_t lastNow = 0;
    std::optional<int64_t> lastHeard;
    std::vector<int64_t> renewedDays;
    std::set<int64_t> weeksOffered;
    size_t prizesSeen = 0;
    int64_t askedWeek = 0;
};

enum class Crossing { Midnight, WeekEnd };
enum class Asleep { No, Whole, Fractions };

/// One way for a reply of the server to meet the game's clock.
struct Case {
    /// Seconds by which the server's reply is off the true time (behind, when negative).
    int64_t replyOff;
    Crossing crossing;
    Asleep asleep;
    /// Whether time requests fail before the reply and through the sleep.
    bool failing;
    /// Whether the game starts again before the reply, which is then the first of the run.
    bool restart;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const Case& row = info.param;
    const std::string off = row.replyOff == 0               ? "OnTime"
                            : row.replyOff == kYears        ? "YearsAhead"
                            : row.replyOff > 0              ? "MinutesAhead"
                            : row.replyOff == kDayBehind    ? "DayBehind"
                            : row.replyOff <= -10 * kMinute ? "MinutesBehind"
                                                            : "SecondsBehind";
    const char* asleep = row.asleep == Asleep::Whole ? "Asleep" : row.asleep == Asleep::Fractions ? "Napping" : "";
    return fmt::format("{}After{}{}{}{}", off, row.crossing == Crossing::Midnight ? "Midnight" : "WeekEnd", asleep,
                       row.failing ? "Failing" : "", row.restart ? "Restarted" : "");
}

class ServerTimeTable : public ServerTimeTest, public testing::WithParamInterface<Case> {};

// Just after midnight or a week end, the server tells a time that is off the true one, then the device sleeps, and
// the true time follows. Nothing renews, is offered or is paid twice; lives and unlimited lives keep their times.
TEST_P(ServerTimeTable, DaysAndWeeksMoveOnOnceAndTimersKeepTheirLength) {
    const Case& row = GetParam();
    LogIn();
    const int64_t end = row.crossing == Crossing::WeekEnd ? Net().week_end : Net().day_end;
    ASSERT_TRUE(row.crossing == Crossing::WeekEnd || end != Net().week_end);
    ASSERT_NO_FATAL_FAILURE(StartBefore(end, 3));
    Follow(6);
    ASSERT_EQ(renewedDays, std::vector{end / kDay}) << "the new day renews";
    ASSERT_EQ(weeksOffered.size(), row.crossing == Crossing::WeekEnd ? 1 : 0);

    if (row.failing) script["time"].assign(1000, kBroken);
    if (row.restart) Restart();
    if (row.failing) Follow(20);
    script["time"] = {TimeReply(static_cast<int64_t>(Device::UnixTime()) + row.replyOff)};
    if (!row.restart) Manager().GetServerTime();
    Follow(row.restart ? 30 : 3);
    ASSERT_TRUE(Manager().isStar);

    if (row.failing) script["time"].assign(1000, kBroken);
    if (row.asleep == Asleep::Whole) SleepFor(kHour / 2.0);
    for (int i = 0; row.asleep == Asleep::Fractions && i < kShortSleeps && !HasFailure(); ++i) SleepFor(kShortSleep);
    Follow(10);
    script["time"].clear();
    Manager().GetServerTime();
    FollowToTheEnd();

    // Only the first reply of a run that tells of a later day, or of a week that has ended, may renew or offer more.
    const bool firstFarAhead = row.restart && row.replyOff == kYears;
    EXPECT_EQ(renewedDays.size(), firstFarAhead ? 2 : 1);
    EXPECT_EQ(weeksOffered.size(), (row.crossing == Crossing::WeekEnd ? 1 : 0) +
                                       (firstFarAhead && row.crossing == Crossing::Midnight ? 1 : 0));
    log.TakeErrors();
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int64_t off : {int64_t{-10}, int64_t{-10} * kMinute, kDayBehind, int64_t{10} * kMinute, kYears, int64_t{0}}) {
        for (Crossing crossing : {Crossing::Midnight, Crossing::WeekEnd}) {
            for (Asleep asleep : {Asleep::No, Asleep::Whole, Asleep::Fractions}) {
                for (bool failing : {false, true}) {
                    for (bool restart : {false, true}) cases.push_back({off, crossing, asleep, failing, restart});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Replies, ServerTimeTable, testing::ValuesIn(AllCases()), NameOf);

/// The parameter is the seed.
class ServerTimeWalk : public ServerTimeTest, public testing::WithParamInterface<uint64_t> {};

// The same conditions in a random order, with the rules checked after every step.
TEST_P(ServerTimeWalk, NoStepBreaksTheRulesOfTime) {
    RandomSource random(GetParam());
    LogIn();
    ASSERT_NO_FATAL_FAILURE(StartBefore(Net().day_end, 30));
    const auto offsets =
        std::array{int64_t{-5}, int64_t{-200}, kDayBehind, int64_t{0}, int64_t{0}, int64_t{300}, kYears};
    std::string trail;
    int64_t lastOff = 0;
    for (int step = 0; step < Soak(2000, 20000) && !HasFailure(); ++step) {
        const int what = random.Range(0, 10);
        trail = fmt::format("step {} does {}", step, what);
        SCOPED_TRACE(trail);
        switch (what) {
            case 0: {
                // A server that tells a time years ahead twice in a row is followed, as its clock has been set on.
                // The login asks for the time in its own order.
                const int64_t off = offsets.at(static_cast<size_t>(random.Range(0, int{offsets.size()})));
                if ((std::exchange(lastOff, off) == kYears && off == kYears) || !Manager().isStar) break;
                script["time"] = {TimeReply(static_cast<int64_t>(Device::UnixTime()) + off)};
                Manager().GetServerTime();
                Follow(1);
                break;
            }
            case 1: script["time"].assign(static_cast<size_t>(random.Range(1, 20)), kBroken); break;
            case 2: script["time"].clear(); break;
            case 3: SleepFor(random.Range(0.1f, 2.f)); break;
            case 4: SleepFor(random.Range(1, 3 * kHour)); break;
            case 5:
                if (random.Range(0, 20) == 0) Restart();
                break;
            case 6:
                // What is won before the login has merged the cloud copy is the copy's to keep or not.
                if (Manager().isStar && HasFullLives(Player()) && !HasUnlimitedLives(Player())) Spend();
                break;
            default: Follow(random.Range(0.25f, 5.f)); break;
        }
        Check();
    }
    EXPECT_GT(renewedDays.size(), 3) << "the walk crosses days";
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ServerTimeWalk, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tilewyrm
