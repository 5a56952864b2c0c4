#include <fmt/format.h>

#include "GameManagerFixture.h"
#include "engine/core/Device.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {
namespace {

/// Seconds after the spend: the minute during which time requests fail, and a sleep in the middle of the refill.
constexpr double kBackOnline = 60;
constexpr double kNapStart = 100;
constexpr double kNapEnd = 1000;
constexpr int kUnlimitedSeconds = 1800;
/// The server tells whole seconds, the game counts whole seconds, and a request takes a frame or two.
constexpr double kLeeway = 2.5;

/// One way for lives spent and unlimited lives won to meet the two clocks.
struct Case {
    /// Seconds by which the device clock runs ahead of the server's (behind, when negative).
    int64_t deviceAhead;
    /// Whether the device sleeps half an hour before the spend, and again over the first life's refill.
    bool asleep;
    /// Whether every time request fails from before the spend until a minute after.
    bool failing;
    /// Lives left after the spend.
    int held;
    /// Whether the game starts again just before the spend and just after.
    bool restart;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << fmt::format("{{ahead {} s, asleep {}, failing {}, {} held, restart {}}}", row.deviceAhead, row.asleep,
                        row.failing, row.held, row.restart);
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const Case& row = info.param;
    return fmt::format("Device{}{}{}{}Held{}",
                       row.deviceAhead > 0   ? "Fast"
                       : row.deviceAhead < 0 ? "Slow"
                                             : "Right",
                       row.asleep ? "Asleep" : "", row.failing ? "Failing" : "", row.restart ? "Restarted" : "",
                       row.held);
}

/// Spends lives and wins half an hour of unlimited lives, then follows them by the server's clock until all are over.
class LifeTimesTest : public GameManagerFixture, public testing::WithParamInterface<Case> {
protected:
    LifeTimesTest() {
        server.deviceAhead = Row().deviceAhead;
        LogIn(Row().deviceAhead);
    }

    static const Case& Row() { return GetParam(); }
    double ServerTime() const { return Device::UnixTime() - static_cast<double>(server.deviceAhead); }

    void StartAgain() {
        Save();
        Launch();
        Advance(3);
    }

    /// Coarse frames, which still tick every second.
    void Step() { engine->Step(0.25f); }

    void Spend() {
        const int spent = kMaxLives - Row().held;
        for (int i = 0; i < spent; ++i) ASSERT_TRUE(SpendLife(Player(), Manager().ServerNow()));
        GrantReward(Player(), {.unlimitedHours = kUnlimitedSeconds / 3600.0}, Manager().ServerNow());
        Save();
    }

    /// Records when each life comes back and when unlimited lives end, by the server's clock after the spend.
    void Follow(double spentAt) {
        bool napped = !Row().asleep;
        for (int lives = Player().physical; lives < kMaxLives || unlimitedEnd < 0;) {
            const double now = ServerTime() - spentAt;
            ASSERT_LT(now, kMaxLives * kLifeRefillSeconds + kNapEnd) << "lives " << lives;
            if (!napped && now >= kNapStart) {
                napped = true;
                slept += static_cast<int64_t>(kNapEnd - kNapStart);
            }
            if (now >= kBackOnline) script["time"].clear();
            Step();
            if (firstReply < 0 && Manager().isStar) firstReply = ServerTime() - spentAt;
            for (; lives < Player().physical; ++lives) cameBack.push_back(ServerTime() - spentAt);
            if (unlimitedEnd < 0 && !HasUnlimitedLives(Player())) unlimitedEnd = ServerTime() - spentAt;
        }
    }

    std::vector<double> cameBack;
    double unlimitedEnd = -1;
    double firstReply = -1;
};

// Once a run has heard the server, the n-th life spent is back n refills of server time after the spend, at the first
// reply from then on, and unlimited lives end when their half hour is over, whatever the device clock says.
// Before any reply of a run the device clock stands in. One that is ahead times the refill late, and the first reply
// brings it forward to a full refill for each missing life from then; one that is behind times the refill early, by as
// much as it is behind. A grant lasts its length: the first reply moves it onto the server's clock.
TEST_P(LifeTimesTest, ASpentLifeIsBackAQuarterHourOfServerTimeLaterAndAGrantRunsItsLength) {
    if (Row().failing) script["time"].assign(10'000, kBroken);
    if (Row().asleep) {
        slept += 1800;
        Advance(2);
    }
    if (Row().restart) StartAgain();
    const double spentAt = ServerTime();
    ASSERT_NO_FATAL_FAILURE(Spend());
    if (Row().restart) StartAgain();
    ASSERT_NO_FATAL_FAILURE(Follow(spentAt));

    const bool byDeviceClock = Row().failing && Row().restart;
    const double ahead = byDeviceClock ? static_cast<double>(Row().deviceAhead) : 0;
    const double firstHeard = byDeviceClock ? firstReply : 0;
    const double heardAgain = Row().asleep ? kNapEnd : 0;
    const int spent = kMaxLives - Row().held;
    ASSERT_EQ(cameBack.size(), spent);
    for (int life = 1; life <= spent; ++life) {
        SCOPED_TRACE(life);
        const double due = std::min(ahead, firstHeard) + life * kLifeRefillSeconds;
        // Lives come back only with a reply, and none comes while the device sleeps.
        const bool dueAsleep = due >= kNapStart && due < heardAgain;
        const double expected = std::max({due, firstHeard, dueAsleep ? heardAgain : 0});
        EXPECT_NEAR(cameBack[life - 1], expected, kLeeway);
        if (!byDeviceClock) {
            EXPECT_GE(cameBack[life - 1], life * kLifeRefillSeconds - 1);
        }
    }
    EXPECT_NEAR(unlimitedEnd, kUnlimitedSeconds, kLeeway);
    log.TakeErrors();
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int64_t ahead : {500, -500, 0}) {
        for (bool asleep : {false, true}) {
            for (bool failing : {false, true}) {
                for (int held = 0; held < kMaxLives; ++held) {
                    for (bool restart : {false, true}) cases.push_back({ahead, asleep, failing, held, restart});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Clocks, LifeTimesTest, testing::ValuesIn(AllCases()), NameOf);

}  // namespace
}  // namespace tilewyrm
