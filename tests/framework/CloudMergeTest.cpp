#include "framework/rules/CloudMerge.h"

#include <gmock/gmock.h>

#include "engine/core/Record.h"

namespace tilewyrm {
namespace {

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
        EXPECT_EQ(MergeWithCloud(record, copy), winner);
        EXPECT_EQ(record.coin, winner == MergeWinner::Local ? 1 : 2);
    }
}

TEST(CloudMerge, APaidAdRemovalSurvivesWhicheverSideHasItAndWhicheverWins) {
    for (const bool paidHere : {false, true}) {
        for (const int cloudLevel : {1, 9}) {
            PlayerData record{.curLevel = 5, .isVip = paidHere};
            NetWorkPlayData copy{.user_Level = cloudLevel, .isVip = !paidHere};
            MergeWithCloud(record, copy);
            EXPECT_TRUE(record.isVip && copy.isVip);
        }
    }
}

TEST(CloudMerge, APendingWeeklyPrizeStaysUnlessTheRecordThatStandsHasBeenPaidIt) {
    constexpr int64_t kLastWeek = 1'799'020'800;
    constexpr int64_t kThisWeek = 1'799'625'600;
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
        MergeWithCloud(record, copy);
        EXPECT_EQ(copy.IsRewardRankPk, rankAfter);
        EXPECT_EQ(record.rankRewardPaidWeek, paidWeekAfter);
    }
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
    NetWorkPlayData copy{.IsRewardRankPk = 3};
    CopyToCloud(played, copy);
    EXPECT_EQ(copy.user_WeekEndTime, played.remberWeek);
    EXPECT_EQ(copy.IsRewardRankPk, 3);

    PlayerData elsewhere;
    MergeWithCloud(elsewhere, copy);
    const Json sent = ToJson(played);
    std::vector<std::string> stayed;
    ForEachField(elsewhere, [&](const char* name, const auto& field) {
        if (sent[name] != ToJson(field)) stayed.emplace_back(name);
    });
    EXPECT_THAT(stayed, testing::ElementsAre("uid", "curLanguage", "lookAdsToPhysical", "RemainingTime",
                                             "PKAdsCurrDays", "isVip", "music", "audio", "isVibrator", "isAppReviewed",
                                             "RemberCurMil", "remberWeek", "rankRewardPaidWeek"));
}

}  // namespace
}  // namespace tilewyrm
