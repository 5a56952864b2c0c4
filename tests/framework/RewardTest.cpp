/*
 * Checks how rewards are read from table rows or from a code with an amount, and what granting one
 * does to a player's record. Most tests compare whole rewards or whole records, so a field that
 * changes by accident fails too. The tests of unlimited lives pass the time in, which keeps them
 * off the real clock.
 */
#include "framework/rules/Reward.h"

#include <gtest/gtest.h>

#include "framework/record/PlayerData.h"

namespace tilewyrm {
namespace {

constexpr int64_t kNow = 1'800'000'001;  // a float cannot hold it

TEST(Reward, ARowIsAddedToWhatThePlayerHas) {
    PlayerData record{.coin = 7, .freeTime = 100, .RemberCurMil = kNow};
    GrantReward(record, RewardOf(Class_rankingawards{.D1 = 0.5, .D2 = 2, .D3 = 3, .D4 = 4, .C1 = 50}), kNow);
    // Half an hour adds 1800 seconds to the 100 that the countdown held; with no end stored, the
    // countdown itself is believed.
    EXPECT_EQ(record, (PlayerData{.coin = 57,
                                  .freeTime = 1900,
                                  .endfreeTime = kNow + 1900,
                                  .backPropCount = 3,
                                  .refshPropCount = 5,
                                  .tipsPropCount = 4,
                                  .RemberCurMil = kNow}));
}

TEST(Reward, UnlimitedLivesAddOnlyWhatTheLastGrantHasLeft) {
    // Its countdown stood still while the game was closed: its end tells what is left.
    PlayerData record{.freeTime = 3000, .endfreeTime = kNow - 86000, .RemberCurMil = kNow};
    // The stored end passed 86000 seconds ago, so the 3000 seconds still on the countdown count
    // for nothing.
    GrantReward(record, {.unlimitedHours = 0.5}, kNow);
    EXPECT_EQ(record.freeTime, 1800);
    EXPECT_EQ(record.endfreeTime, kNow + 1800);
    // A countdown that disagrees with the end: at kNow + 1500 the end at kNow + 1800 leaves 300
    // seconds, not 1000.
    record.freeTime = 1000;
    GrantReward(record, {.unlimitedHours = 0.5}, kNow + 1500);
    EXPECT_EQ(record.freeTime, 300 + 1800) << "what is left by its end";
    GrantReward(record, {.unlimitedHours = 0.5}, kNow + 1500);
    EXPECT_EQ(record.freeTime, 2100 + 1800) << "on top of a grant that runs";
}

TEST(Reward, LeavesAloneWhatItDoesNotPay) {
    const PlayerData before{.freeTime = 100, .endfreeTime = kNow + 90, .isVip = true, .RemberCurMil = kNow};
    PlayerData record = before;
    // The countdown says 100 seconds and the end says 90. A reward without unlimited hours must
    // not even bring the two into line.
    GrantReward(record, RewardOf("X9", 1));
    EXPECT_EQ(record, before);
}

TEST(Reward, CodesAndColumnsMeanTheSame) {
    EXPECT_EQ(RewardOf("C1", 2), RewardOf(Class_collectionawards{.C1 = 2}));
    EXPECT_EQ(RewardOf("C2", 2), RewardOf(Class_vsawards{.C2 = 2}));
    EXPECT_EQ(RewardOf("D1", 0.5), RewardOf(Class_vsawards{.D1 = 0.5}));
    EXPECT_EQ(RewardOf("D2", 2), RewardOf(Class_pricetable{.D2 = 2}));
    EXPECT_EQ(RewardOf("D3", 2), RewardOf(Class_pricetable{.D3 = 2}));
    EXPECT_EQ(RewardOf(Class_levelawards{.resourceid = "D4", .Num = 2}), RewardOf(Class_pricetable{.D4 = 2}));
    EXPECT_EQ(RewardOf("removeads", 1), RewardOf(Class_pricetable{.removeads = 1}));
}

TEST(Reward, TheStoreSellsWholeHoursAndOneAdRemoval) {
    // Hours are cut to whole ones here, 1.5 to 1, while the other tables keep their halves. An
    // amount of 2 in removeads does not count as an ad removal; only the 1 below does.
    EXPECT_EQ(RewardOf(Class_pricetable{.removeads = 2, .D1 = 1.5}), Reward{.unlimitedHours = 1});

    PlayerData record;
    GrantReward(record, RewardOf(Class_pricetable{.removeads = 1}));
    EXPECT_TRUE(record.isVip);
}

}  // namespace
}  // namespace tilewyrm
