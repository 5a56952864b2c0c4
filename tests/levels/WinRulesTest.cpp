/*
 * Checks which levels carry a chest and what SettleWin does to a PlayerData, without opening a
 * screen. A chest row is looked up by level, turned into a reward by RewardOf and handed to
 * SettleWin, which moves the level on and pays. The rating rule is checked separately on the level
 * that the record has reached.
 */
#include "levels/rules/WinRules.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/record/PlayerData.h"
#include "levels/rules/levelawards.h"

namespace tilewyrm {
namespace {

TEST(ChestTable, HoldsTheKnownChestsAtTheEndsOfEveryStretch) {
    // The columns are id, level, resource code and amount. The rows fit gaps between chests of 2
    // levels up to 20, 3 up to 50, 4 up to 102, 5 up to 497 and 10 up to 8007.
    const Class_levelawards expected[] = {
        {1, 2, "D2", 3},     {2, 4, "D1", 0.5},   {3, 6, "D4", 3},      {8, 16, "D3", 3},   {10, 20, "D1", 0.5},
        {11, 23, "D3", 2},   {15, 35, "D1", 0.5}, {16, 38, "D2", 2},    {20, 50, "D3", 2},  {21, 54, "D4", 2},
        {32, 98, "D3", 2},   {33, 102, "D4", 1},  {34, 107, "D2", 1},   {35, 112, "D3", 2}, {36, 117, "D4", 1},
        {112, 497, "D2", 1}, {113, 507, "D3", 1}, {863, 8007, "D3", 1},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.level);
        const Class_levelawards* chest = ChestOfLevel(static_cast<int>(row.level));
        // Compares addresses: the lookup must hand out the table's own row, not a copy.
        ASSERT_EQ(chest, &levelawards::list()[row.id]);
        EXPECT_EQ(chest->resourceid, row.resourceid);
        EXPECT_EQ(chest->Num, row.Num);
    }
    // These fall before the first chest, between two chests, and past the last; 8017 would be next
    // if the gaps of 10 went on.
    for (const int level : {1, 21, 22, 502, 8008, 8017}) EXPECT_EQ(ChestOfLevel(level), nullptr) << level;

    std::map<std::string, int> rowsByCode;
    for (const auto& row : levelawards::list()) ++rowsByCode[row.resourceid];
    // The four counts add up to 863, the id of the last chest.
    EXPECT_EQ(rowsByCode, (std::map<std::string, int>{{"D1", 4}, {"D2", 287}, {"D3", 286}, {"D4", 286}}));
}

TEST(WinRules, GivesBackOnlyALifeThatTheLevelCost) {
    const struct {
        int lives;
        float unlimited;
        int livesAfter;
        // Giving a life back takes 900 seconds off the refill, so 1000 becomes 100. With unlimited
        // time running or all 5 lives present, both values stay as they were.
        double refillAfter;
    } cases[] = {{3, 0, 4, 100}, {3, 60, 3, 1000}, {5, 0, 5, 1000}};
    for (const auto& [lives, unlimited, livesAfter, refillAfter] : cases) {
        PlayerData record{.physical = lives, .freeTime = unlimited, .curLevel = 7, .RemainingTime = 1000};
        SettleWin(record);
        EXPECT_EQ(record.physical, livesAfter);
        EXPECT_EQ(record.RemainingTime, refillAfter);
        EXPECT_EQ(record.curLevel, 8);
    }
}

TEST(WinRules, TheNextLevelComesWithAllThatTheWinPays) {
    // The record's server clock may be a past run's: the chest's unlimited lives run from the clock given.
    PlayerData record{.coin = 5, .curLevel = 6, .RemberCurMil = 1000};
    constexpr int64_t kNow = 90'000;
    SettleWin(record, RewardOf(*ChestOfLevel(6)), kNow);
    EXPECT_EQ(record.curLevel, 7);
    EXPECT_EQ(record.coin, 5 + 20);
    EXPECT_EQ(record.rations, 20 + 1);
    // Level 6 holds a D4 chest with 3, which is added to the one prop a new record starts with.
    EXPECT_EQ(record.refshPropCount, 1 + 3);
    SettleWin(record, RewardOf(*ChestOfLevel(4)), kNow);
    EXPECT_EQ(record.coin, 5 + 40);
    // Level 4 holds D1 with 0.5, half an hour or 1800 seconds. Counted from kNow this ends at
    // 91800; the record's own clock of 1000 would give 2800.
    EXPECT_EQ(record.endfreeTime, kNow + 1800);
}

TEST(WinRules, AsksForARatingOnceAndLaterOfOrganicPlayers) {
    for (int level = 1; level < 20; ++level) {
        // The level must match exactly: a rating is due at 5, or at 15 for an organic player, and
        // at no other level tried here. A record already marked as reviewed is not asked at level
        // 5 either.
        EXPECT_EQ(IsRatingDue({.curLevel = level}, false), level == 5);
        EXPECT_EQ(IsRatingDue({.curLevel = level}, true), level == 15);
        EXPECT_FALSE(IsRatingDue({.curLevel = level, .isAppReviewed = true}, false));
    }
}

}  // namespace
}  // namespace tilewyrm
