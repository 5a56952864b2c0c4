/*
 * Checks the turn order, damage and luck rules of a battle as plain functions, without a screen,
 * including the ends of the int64_t range, where simple arithmetic on the attributes would
 * overflow.
 */
#include "arena/battle/BattleRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace tilewyrm::BattleRules {
namespace {

constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();

TEST(BattleRules, TheNimblerDragonStrikesSecond) {
    std::string slower, nimbler;
    for (int round = kOpeningRound + 1; round <= kLastRound; ++round) {
        slower += IsPlayersRound(round, false) ? 'P' : '-';
        nimbler += IsPlayersRound(round, true) ? 'P' : '-';
    }
    EXPECT_EQ(slower, "P-P-P-P-P");
    EXPECT_EQ(nimbler, "-P-P-P-P-");
}

TEST(BattleRules, DamageLiesBetweenNothingAndWhatIsLeft) {
    EXPECT_EQ(Damage(20, 10, 50), 10);
    EXPECT_EQ(Damage(3, 7, 50), 0);
    EXPECT_EQ(Damage(13, 1, 5), 5);
    EXPECT_EQ(Damage(13, 1, -5), 0);
    // The true difference is 2^64 - 1, which no int64_t holds; wrapped round it would be -1 and do
    // no damage.
    EXPECT_EQ(Damage(kHighest, kLowest, 10), 10);
    EXPECT_EQ(Damage(kLowest, kHighest, 10), 0);
    EXPECT_GT(Damage(kHighest, kLowest, static_cast<float>(kHighest)), 0);
}

TEST(BattleRules, TwiceTheLuckWinsTheUpperHalfOfTheRolls) {
    // Exactly twice the rival's luck is enough, so 2 against 1 is lucky and 3 against 2 is not. A
    // rival's luck of zero gives no advantage.
    const struct {
        int64_t luck, rivalLuck;
        bool lucky;
    } cases[] = {{2, 1, true},   {10, 1, true}, {kHighest, 1, true},  {3, 2, false},
                 {1, 10, false}, {5, 0, false}, {kLowest, -1, false}, {kLowest, 1, false}};
    for (const auto& [luck, rivalLuck, lucky] : cases) {
        for (int roll = 0; roll < kRollRange; ++roll) {
            ASSERT_EQ(IsCombo(luck, rivalLuck, roll), lucky && roll >= 50) << luck << ' ' << rivalLuck << ' ' << roll;
            ASSERT_EQ(IsMiss(luck, rivalLuck, roll), lucky && roll >= 50) << luck << ' ' << rivalLuck << ' ' << roll;
        }
    }
}

}  // namespace
}  // namespace tilewyrm::BattleRules
