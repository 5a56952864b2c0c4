#include "engine/core/Files.h"
#include "framework/manager/GameManager.h"
#include "framework/util/Durations.h"
#include "server/Network.h"
#include "support/HardshipTest.h"

namespace tilewyrm {
namespace {

constexpr int kWeek = 7 * kDay;
constexpr int64_t kFirstPlacePrize = 1000;
/// More failed uploads than any of these scenes makes.
constexpr size_t kFailedUploads = 100;

/// The week's winner claims the prize; the parameter tells whether every upload from then on fails.
class WeeklyPrizeTest : public HardshipTest, public testing::WithParamInterface<bool> {
protected:
    static bool UploadsFail() { return GetParam(); }

    /// As on another device: the same account without the local save.
    void ComeBackElsewhere() {
        Quit();
        for (const char* file : {"Data.txt", "Databak.txt"}) remove(data.Path() / file);
        ComeBack();
    }

    NetWorkPlayData CopyOnServer() {
        std::optional<NetWorkPlayData> stored;
        OrbenoFW::Network::instance().LoadData<NetWorkPlayData>(
            [&](bool, const Json&, auto copy) { stored = std::move(copy); });
        Wait(0.5);
        return stored.value();
    }

    /// Claims again whatever is offered, so that a second payment shows in the coins.
    void ClaimWhatIsOffered() {
        if (Try("tap UILastReward/bg/Btn/btnClaim")) {
            Wait(0.5);
            Tap("UIReceiveRewards");
        }
    }
};

TEST_P(WeeklyPrizeTest, TheWeeksWinnerIsPaidOnceWhicheverUploadsFail) {
    StartAPlayer({"set curLevel 4"}, true);

    ComeBack(kWeek);
    ASSERT_TRUE(Shown("UILastReward"));
    const int64_t coins = Player().coin;
    if (UploadsFail()) server.script["save"].assign(kFailedUploads, StagedServer::kBroken);
    Tap("UILastReward/bg/Btn/btnClaim");
    Tap("UIReceiveRewards");
    ASSERT_EQ(Player().coin, coins + kFirstPlacePrize);

    // Progress that the server does not hear of, when uploads fail.
    Do("set curLevel 5");
    Save();
    Wait(1);
    if (UploadsFail()) {
        const NetWorkPlayData beforeTheClaim = CopyOnServer();
        ASSERT_EQ(beforeTheClaim.IsRewardRankPk, 1);
        ASSERT_EQ(beforeTheClaim.user_Level, 4);
    }

    ComeBack();
    ClaimWhatIsOffered();
    EXPECT_EQ(Player().coin, coins + kFirstPlacePrize);

    server.script["save"].clear();
    Save();
    Wait(1);
    EXPECT_EQ(CopyOnServer().IsRewardRankPk, 0);

    ComeBackElsewhere();
    ClaimWhatIsOffered();
    EXPECT_EQ(Player().curLevel, 5);
    EXPECT_EQ(Player().coin, coins + kFirstPlacePrize);
    TakeOtherErrors();
}

INSTANTIATE_TEST_SUITE_P(Uploads, WeeklyPrizeTest, testing::Bool(),
                         [](const auto& fail) { return fail.param ? "FailAfterTheClaim" : "Work"; });

}  // namespace
}  // namespace tilewyrm
