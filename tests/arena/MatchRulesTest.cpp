/*
 * Checks the rules of a match as plain functions on text, JSON and a player's record: reading and
 * writing attribute lists, choosing or making up an opponent, sparing newcomers, and selling extra
 * battles. Hostile or broken values appear beside ordinary ones, because replies come from a
 * server.
 */
#include <gtest/gtest.h>

#include "arena/match/ExtraBattles.h"
#include "arena/match/Opponents.h"
#include "arena/rank/BoardEntry.h"
#include "engine/core/Json.h"

namespace tilewyrm {
namespace {

TEST(AttributeText, IsWrittenCompactlyAndReadLeniently) {
    EXPECT_EQ(BoardEntry::AttributeText({3, 1, 10, 1, 1}), "[3,1,10,1,1]");

    const std::pair<const char*, AttributeList> cases[] = {
        {"[3,1,10,1,1]", {3, 1, 10, 1, 1}},
        {"[ 7, x,9]", {7, 9}},
        {"+4 ,-5,+-6,1 2,3.5,,+,[1]8", {4, -5, 18}},
        {"9223372036854775807,9223372036854775808", {9223372036854775807}},
        {"", {}},
    };
    for (const auto& [text, attributes] : cases) EXPECT_EQ(BoardEntry::ParseAttributeText(text), attributes) << text;
}

TEST(Opponents, TheLastUsableEntryIsPicked) {
    const auto opponent = PickOpponent(Json::parse(R"({"list": [
        {"pm_ext1": "first", "pm_ext2": "[1,1,1,1,1]"},
        {"pm_ext1": "second", "pm_ext2": "[-4,0,9223372036854775807,4,5,6]"},
        {"pm_ext1": "short", "pm_ext2": "[1,2,3,4]"},
        {"pm_ext1": "no text", "pm_ext2": [1,2,3,4,5]},
        {"pm_ext1": "no dragon"}, {"pm_ext2": "[1,2,3,4,5]"}, 7, null]})"));

    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->name, "second");
    // The five entries after "second" each lack a name, a text or five numbers, or are no objects
    // at all. Of the chosen list, -4 and 0 are raised to 1, the huge value is cut to
    // kMostAttribute and the sixth number is dropped.
    EXPECT_EQ(*opponent->AttributesNums, (AttributeList{1, 1, kMostAttribute, 4, 5}));

    for (const char* reply : {R"({"list": []})", R"({"list": "none"})", "{}", "[]"}) {
        EXPECT_FALSE(PickOpponent(Json::parse(reply))) << reply;
    }
}

TEST(Opponents, ASparringPartnerMirrorsThePlayer) {
    EXPECT_EQ(SparringAttributes({3, 1, 10, 1, 1}), (AttributeList{1, 1, 10, 1, 1}));
    EXPECT_EQ(SparringAttributes({41, 10, 200, 8, 30}), (AttributeList{13, 20, 200, 7, 1}));
    // Even the extremes of int64_t have to end between 1 and kMostAttribute.
    EXPECT_EQ(SparringAttributes({INT64_MIN, INT64_MAX, 0, INT64_MIN, 0}), (AttributeList{kMostAttribute, 1, 1, 1, 1}));
}

TEST(Opponents, ProtectionEndsWithTheDaysAllowanceOrAfterTwentyBattles) {
    PlayerData record;
    record.SendScoreCount = 1;
    record.battleCount = 21;
    // A refusal must not use up the allowance: with 21 battles the count stays at 1, which the
    // next call, at 20 battles, can then spend.
    EXPECT_FALSE(SpendNewbieProtection(record));
    record.battleCount = 20;
    EXPECT_TRUE(SpendNewbieProtection(record));
    EXPECT_FALSE(SpendNewbieProtection(record));
    EXPECT_EQ(record.SendScoreCount, 0);
}

TEST(ExtraBattles, TheExactPriceBuysOneAndARefusalChangesNothing) {
    PlayerData record;
    // One purchase is left for the day. At a price of 100, 99 coins are refused and 100 leave
    // none; the battle is added to the five of a new record.
    record.PKCountBuyAdd = 1;
    record.coin = 99;
    const PlayerData before = record;
    EXPECT_EQ(BuyBattle(record), BattleSale::TooFewCoins);
    EXPECT_EQ(record, before);

    record.coin = 100;
    EXPECT_EQ(BuyBattle(record), BattleSale::Sold);
    EXPECT_EQ(record.coin, 0);
    EXPECT_EQ(record.PKCount, 6);

    record.coin = 500;
    EXPECT_EQ(BuyBattle(record), BattleSale::NoneLeftToday);
    EXPECT_EQ(record.coin, 500);
}

}  // namespace
}  // namespace tilewyrm
