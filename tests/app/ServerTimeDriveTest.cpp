#include <fmt/format.h>

#include "framework/manager/GameManager.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/Durations.h"
#include "server/protocol/Calendar.h"
#include "support/HardshipTest.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Calendar::DayEnd;
using OrbenoFW::Calendar::WeekEnd;

constexpr const char* kCountdown = "UIRank/BG/trsCD/txtCd";

/// The whole game, played through the driver, against a server whose time replies a test can write.
class ServerTimeDriveTest : public HardshipTest {
protected:
    /// A reply that tells this time, with its day and week.
    static std::string TimeReply(int64_t time) {
        return fmt::format(R"({{"systime":{},"dend":{},"wend":{}}})", time, DayEnd(time), WeekEnd(time));
    }

    /// Has the game ask for the server's time: it does after a sleep.
    void AskTheTime() {
        Do("sleep 61");
        Wait(2);
    }
};

TEST_F(ServerTimeDriveTest, AReplyBehindJustAfterMidnightLeavesTheSpentGiftsSpent) {
    const int64_t midnight = DayEnd(options.clock);
    options.clock = midnight - 10;
    LaunchStaged();
    AwaitLogin();
    Wait(15);
    ASSERT_EQ(Player().RemberCurDay, DayNumber(midnight));
    ASSERT_EQ(Player().dailyFreeCoinTimes, kShopGifts);
    Do("set dailyFreeCoinTimes 0");

    server.script["time"] = {TimeReply(GameManager::instance().ServerNow() + 61 - 200)};
    AskTheTime();
    EXPECT_THAT(server.script["time"], testing::IsEmpty()) << "the reply was asked for";
    AskTheTime();
    EXPECT_EQ(Player().dailyFreeCoinTimes, 0);
    EXPECT_EQ(Player().RemberCurDay, DayNumber(midnight));
    EXPECT_THAT(TakeOtherErrors(), testing::IsEmpty());
}

TEST_F(ServerTimeDriveTest, TwoHoursAsleepWithoutTheTimeMoveTheBoardsCountdownOnByTwoHours) {
    LaunchStaged();
    AwaitLogin();
    Do("set isFinishGuide true");
    Do("set curLevel 10");
    Wait(1);
    OpenTab("Rank");
    ASSERT_EQ(TextOf(kCountdown), "4d11h");

    server.script["time"].assign(1000, StagedServer::kBroken);
    Do("sleep 7200");
    Wait(1);
    EXPECT_EQ(TextOf(kCountdown), "4d9h");
    TakeOtherErrors();
}

}  // namespace
}  // namespace tilewyrm
