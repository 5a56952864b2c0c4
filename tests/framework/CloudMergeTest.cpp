#include "framework/rules/CloudMerge.h"
#include "framework/rules/WeeklyPrize.h"

#include <gmock/gmock.h>

#include "engine/core/Record.h"
#include "framework/record/RecordBounds.h"
#include "framework/rules/KeptGrants.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {
namespace {

/// Any server time: these merges give no unlimited lives.
constexpr int64_t kNow = 1'700'000'000;
/// The ends of two weeks of the arena in a row.
constexpr int64_t kLastWeek = 1'799'020'800;
constexpr int64_t kThisWeek = 1'799'625'600;

TEST(CloudMerge, TheSideThatIsFurtherOnWins) {
    const struct {
        int cloudLevel;
        bool localTutorial;
        bool cloudTutorial;
        MergeWinner winner;
    } cases[] = {
        {4, false, true, MergeWinner::Local}, {5, false, false, MergeWinner::Cloud},
        {5, true, true, MergeWinner::Cloud},  {5, true, false, MergeWinner::Local},
        {6, false, true, MergeWinner::Cloud}, {6, true, false, MergeWinner::Local},
    };
    for (const auto& [cloudLevel, localTutorial, cloudTutorial, winner] : cases) {
        SCOPED_TRACE(testing::Message() << cloudLevel << localTutorial << cloudTutorial);
        PlayerData record{.coin = 1, .curLevel = 5, .isFinishGuide = localTutorial};
        NetWorkPlayData copy{.user_Level = cloudLevel, .Coin = 2, .isFinishGuide = cloudTutorial};
        EXPECT_EQ(MergeWithCloud(record, copy, kNow), winner);
        EXPECT_EQ(record.coin, winner == MergeWinner::Local ? 1 : 2);
    }
}

TEST(CloudMerge, APaidAdRemovalSurvivesWhicheverSideHasItAndWhicheverWins) {
    for (const bool paidHere : {false, true}) {
        for (const int cloudLevel : {1, 9}) {
            PlayerData record{.curLevel = 5, .isVip = paidHere};
            NetWorkPlayData copy{.user_Level = cloudLevel, .isVip = !paidHere};
            MergeWithCloud(record, copy, kNow);
            EXPECT_TRUE(record.isVip && copy.isVip);
        }
    }
}

TEST(CloudMerge, APendingWeeklyPrizeStaysUnlessTheRecordThatStandsHasBeenPaidIt) {
    const struct {
        int cloudLevel;
        int pendingRank;
        int64_t paidWeek;
        int rankAfter;
        int64_t paidWeekAfter;
    } cases[] = {
        {4, 1, kThisWeek, 0, kThisWeek},  // the copy was uploaded before this week's claim
        {4, 1, kLastWeek, 1, kLastWeek},  // last week's claim is no answer to this week's prize
        {4, 1, 0, 1, 0},
        {5, 1, kThisWeek, 1, 0},  // the copy's coins and props stand, and they lack the prize
        {5, 0, kThisWeek, 0, kThisWeek},
    };
    for (const auto& [cloudLevel, pendingRank, paidWeek, rankAfter, paidWeekAfter] : cases) {
        SCOPED_TRACE(testing::Message() << cloudLevel << " " << pendingRank << " " << paidWeek);
        PlayerData record{.curLevel = 5, .remberWeek = kThisWeek, .rankRewardPaidWeek = paidWeek};
        NetWorkPlayData copy{.user_Level = cloudLevel, .user_WeekEndTime = kThisWeek, .IsRewardRankPk = pendingRank};
        MergeWithCloud(record, copy, kNow);
        EXPECT_EQ(copy.IsRewardRankPk, rankAfter);
        EXPECT_EQ(record.rankRewardPaidWeek, paidWeekAfter);
    }
}

TEST(CloudMerge, AWeekWhoseRankNeverReachedTheServerIsAskedAgainUnlessItsPrizeWasPaid) {
    const struct {
        int cloudLevel;
        int64_t cloudWeek;
        int pendingRank;
        int64_t paidWeek;
        bool keptPrize;
        int64_t weekAfter;
    } cases[] = {
        {5, kLastWeek, 0, 0, false, kLastWeek},          // the rank was asked here and left unclaimed
        {5, kLastWeek, 0, kLastWeek, false, kLastWeek},  // an earlier week's claim is no answer to this one
        {5, kLastWeek, 0, kThisWeek, false, kThisWeek},  // paid here: the copy is given it as a kept grant
        {5, kLastWeek, 0, 0, true, kThisWeek},
        {5, kLastWeek, 1, 0, false, kThisWeek},  // the copy holds a rank of its own
        {5, kThisWeek, 0, 0, false, kThisWeek},
        {4, kLastWeek, 0, 0, false, kLastWeek},  // the record stands, and the rank is lost all the same
        {4, kLastWeek, 0, kThisWeek, false, kThisWeek},
    };
    for (const auto& [cloudLevel, cloudWeek, pendingRank, paidWeek, keptPrize, weekAfter] : cases) {
        SCOPED_TRACE(testing::Message() << cloudLevel << " " << cloudWeek << " " << pendingRank << " " << paidWeek
                                        << keptPrize);
        PlayerData record{.curLevel = 5, .remberWeek = kThisWeek, .rankRewardPaidWeek = paidWeek};
        if (keptPrize) GrantAndKeep(record, PrizeGrantId(kLastWeek), {.coins = 1000}, kNow);
        NetWorkPlayData copy{.user_Level = cloudLevel, .user_WeekEndTime = cloudWeek, .IsRewardRankPk = pendingRank};
        MergeWithCloud(record, copy, kNow);
        EXPECT_EQ(record.remberWeek, weekAfter);
    }
}

TEST(CloudMerge, AKeptGrantGoesOnceIntoTheProgressThatStands) {
    const std::string order = PaymentGrantId("638");
    const std::string prize = PrizeGrantId(kThisWeek);
    const struct {
        int cloudLevel;
        std::vector<std::string> cloudHolds;
        int pendingRank;
        int64_t coins;
    } cases[] = {
        {5, {}, 0, 2 + 180 + 1000},  // an older copy wins: it is given both
        {5, {order}, 0, 2 + 1000},   // it was uploaded after the payment, and the ack was lost
        {5, {prize, order}, 0, 2},   // another device carried both on
        {5, {order}, 1, 2 + 1000},   // uploaded between the rank and its claim: the prize is not offered again
        {4, {}, 1, 1 + 180 + 1000},  // the record stands, and has had both
        {4, {order, prize}, 0, 1 + 180 + 1000},
    };
    for (const auto& [cloudLevel, cloudHolds, pendingRank, coins] : cases) {
        SCOPED_TRACE(testing::Message() << cloudLevel << " " << testing::PrintToString(cloudHolds) << pendingRank);
        PlayerData record{.coin = 1, .curLevel = 5, .remberWeek = kThisWeek};
        ASSERT_TRUE(GrantAndKeep(record, order, {.coins = 180}, kNow));
        ASSERT_TRUE(GrantAndKeep(record, prize, {.coins = 1000}, kNow));
        ASSERT_FALSE(GrantAndKeep(record, order, {.coins = 180}, kNow)) << "one order pays once";
        NetWorkPlayData claimedOn{.user_WeekEndTime = kThisWeek};
        SettleWeeklyReward(record, claimedOn);
        const NetWorkPlayData stored{.user_Level = cloudLevel,
                                     .user_WeekEndTime = kThisWeek,
                                     .IsRewardRankPk = pendingRank,
                                     .Coin = 2,
                                     .heldGrantIds = cloudHolds};
        // The same copy at two starts: the grants go into it each time, and into nothing else.
        for (int start = 1; start <= 2; ++start) {
            NetWorkPlayData copy = stored;
            MergeWithCloud(record, copy, kNow);
            EXPECT_EQ(record.coin, coins) << start;
            EXPECT_EQ(copy.IsRewardRankPk, 0) << start;
            CopyToCloud(record, copy);
            EXPECT_THAT(copy.heldGrantIds, testing::IsSupersetOf({order, prize}));
        }
        // Once the server has stored a copy that holds them, they are kept no longer.
        AcknowledgeGrants(record, record.heldGrantIds);
        EXPECT_THAT(record.keptGrants, testing::IsEmpty());
    }
}

TEST(CloudMerge, AKeptGrantGivenAgainLeavesTheUnlimitedLivesWithinTheirBound) {
    // Before the server's first reply a grant is timed by the device's clock, which may be years ahead; the older copy
    // that wins a later login is merged at the server's time.
    constexpr int64_t kYear = 365 * 86400;
    for (const int64_t ahead : {int64_t{0}, int64_t{3600}, kYear, 100 * kYear}) {
        SCOPED_TRACE(ahead);
        PlayerData record{.curLevel = 5};
        ASSERT_TRUE(GrantAndKeep(record, PaymentGrantId("71"), {.unlimitedHours = 6}, kNow + ahead));
        NetWorkPlayData copy{.user_Level = 6};
        ASSERT_EQ(MergeWithCloud(record, copy, kNow), MergeWinner::Cloud);
        EXPECT_TRUE(IsWithinBounds(record));
        EXPECT_LE(record.freeTime, kMostUnlimitedLives);
        EXPECT_LE(record.endfreeTime, static_cast<double>(kNow + kMostUnlimitedLives));
    }
}

// Another device asks the rank of the week after the copy's, as this one did; if it does so a week later, its claim
// goes under a later week's id.
TEST(CloudMerge, AKeptPrizeIsNotPaidAgainToACopyThatHasAskedForItSince) {
    constexpr int64_t kBefore = kThisWeek - 7 * 86400;
    constexpr int64_t kAfter = kThisWeek + 7 * 86400;
    const std::string claimedThere = PrizeGrantId(kAfter);
    const struct {
        int cloudLevel;
        int64_t cloudWeek;
        int pendingRank;
        std::vector<std::string> cloudHolds;
        int64_t coins;
        int rankAfter;
    } cases[] = {
        {5, kBefore, 0, {}, 2 + 1000, 0},             // from before the rank was asked
        {5, kAfter, 0, {claimedThere}, 2, 0},         // claimed elsewhere, under the later week
        {5, kAfter, 1, {}, 2, 1},                     // waiting elsewhere, to be offered here
        {4, kAfter, 1, {}, 1 + 1000, 0},              // the record stands, and has had it
        {4, kAfter, 1, {claimedThere}, 1 + 1000, 1},  // the copy waits with a later week's rank
    };
    for (const auto& [cloudLevel, cloudWeek, pendingRank, cloudHolds, coins, rankAfter] : cases) {
        SCOPED_TRACE(testing::Message() << cloudLevel << " " << cloudWeek << " " << pendingRank << " "
                                        << testing::PrintToString(cloudHolds));
        PlayerData record{.coin = 1, .curLevel = 5, .remberWeek = kThisWeek};
        GrantAndKeep(record, PrizeGrantId(kThisWeek), {.coins = 1000}, kNow);
        NetWorkPlayData copy{.user_Level = cloudLevel,
                             .user_WeekEndTime = cloudWeek,
                             .IsRewardRankPk = pendingRank,
                             .Coin = 2,
                             .heldGrantIds = cloudHolds};
        MergeWithCloud(record, copy, kNow);
        EXPECT_EQ(record.coin, coins);
        EXPECT_EQ(copy.IsRewardRankPk, rankAfter);
    }
    EXPECT_EQ(PrizeWeekOf(PrizeGrantId(kThisWeek)), kThisWeek);
    EXPECT_EQ(PrizeWeekOf(PaymentGrantId("638")), std::nullopt);
    EXPECT_EQ(PrizeWeekOf("week:12x"), std::nullopt);
}

TEST(CloudMerge, TheIdsThatAProgressHoldsAreBoundedAndKeepWhatIsKept) {
    PlayerData record;
    NetWorkPlayData copy;
    for (int order = 0; order < 3 * static_cast<int>(kHeldGrantIds); ++order) {
        copy.heldGrantIds.push_back(PaymentGrantId("elsewhere" + std::to_string(order)));
    }
    for (int order = 0; order < 5; ++order)
        GrantAndKeep(record, PaymentGrantId(std::to_string(order)), {.coins = 1}, kNow);
    MergeWithCloud(record, copy, kNow);
    EXPECT_EQ(record.coin, 5);
    EXPECT_EQ(record.heldGrantIds.size(), kHeldGrantIds);
    EXPECT_EQ(record.heldGrantIds.back(), PaymentGrantId("4"));
    EXPECT_EQ(record.heldGrantIds.front(), copy.heldGrantIds.front()) << "the copy takes what the record holds";

    for (int order = 5; order < 2 * static_cast<int>(kHeldGrantIds); ++order) {
        GrantAndKeep(record, PaymentGrantId(std::to_string(order)), {.coins = 1}, kNow);
    }
    EXPECT_EQ(record.keptGrants.size(), kHeldGrantIds);
    EXPECT_EQ(record.heldGrantIds.size(), kHeldGrantIds);
    for (const KeptGrant& grant : record.keptGrants) EXPECT_THAT(record.heldGrantIds, testing::Contains(grant.id));
}

TEST(CloudMerge, ACopyFromAnEarlierGameHoldsNoIds) {
    const NetWorkPlayData copy{.user_Level = 7, .Coin = 9, .heldGrantIds = {PaymentGrantId("638")}};
    Json earlier = ToJson(copy);
    earlier.erase("heldGrantIds");
    NetWorkPlayData expected = copy;
    expected.heldGrantIds.clear();
    EXPECT_EQ(FromJson<NetWorkPlayData>(earlier), expected);
}

TEST(CloudMerge, EverythingButTheDevicesOwnFieldsReachesAnotherDevice) {
    PlayerData played{.uid = "s61", .name = "Alice", .AttributesNums = {9, 8, 7, 6, 5}};
    int distinct = 100;
    ForEachField(played, [&]<class Field>(const char*, Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            field = !field;
        } else if constexpr (std::is_arithmetic_v<Field>) {
            field = static_cast<Field>(++distinct);
        }
    });
    HoldWithinBounds(played);
    NetWorkPlayData copy{.IsRewardRankPk = 3};
    CopyToCloud(played, copy);
    EXPECT_EQ(copy.user_WeekEndTime, played.remberWeek);
    EXPECT_EQ(copy.IsRewardRankPk, 3);

    PlayerData elsewhere;
    MergeWithCloud(elsewhere, copy, kNow);
    const Json sent = ToJson(played);
    std::vector<std::string> stayed;
    ForEachField(elsewhere, [&](const char* name, const auto& field) {
        if (sent[name] != ToJson(field)) stayed.emplace_back(name);
    });
    EXPECT_THAT(stayed, testing::ElementsAre("uid", "curLanguage", "lookAdsToPhysical", "RemainingTime",
                                             "PKAdsCurrDays", "isVip", "music", "audio", "isVibrator", "isAppReviewed",
                                             "RemberCurMil", "rankRewardPaidWeek", "endfreeTimeByDevice"));
}

}  // namespace
}  // namespace tilewyrm
