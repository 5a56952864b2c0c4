/*
 * Tests the rules for dealing tiles and filling the tray without a running game. Random draws use
 * a fixed seed and are checked for properties that any draw must have, while tutorial deals, tray
 * places and hints are compared with exact results.
 */
#include "levels/rules/Dealing.h"

#include <gmock/gmock.h>

#include <set>

#include "levels/rules/TrayRules.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Types = std::vector<int>;

TEST(Dealing, DrawsDistinctTypesAndRepeatsThemInTurn) {
    RandomSource random(7);
    Types pool = FullTypePool();
    const Types dealt = DealTriples(pool, 3, 13, random);

    // A request for 13 tiles is rounded up to 15, five triples. With three types drawn, the fourth
    // and fifth triples repeat the first two, and the drawn types leave the pool.
    const int a = dealt[0], b = dealt[3], c = dealt[6];
    EXPECT_THAT(dealt, ElementsAre(a, a, a, b, b, b, c, c, c, a, a, a, b, b, b));
    EXPECT_EQ(std::set({a, b, c}).size(), 3u);
    EXPECT_EQ(pool.size(), 27u);
    EXPECT_THAT(pool, testing::Each(testing::Not(testing::AnyOf(a, b, c))));
}

TEST(Dealing, TutorialLevelsAlwaysShowTheSameTiles) {
    const std::vector<Types> boards{
        {1, 1, 1, 22, 22, 22},
        {5, 13, 17, 5, 13, 17, 5, 13, 17},
        {8, 24, 8, 24, 8, 24, 8, 24, 8, 24, 8, 24, 27, 27, 27},
        {7, 20, 18, 7, 20, 18, 20, 18, 7, 20, 18, 7, 18, 7, 20, 18, 7, 20},
        {2, 8, 2, 8, 28, 2, 28, 2, 8, 2, 8, 28, 2, 8, 8, 28, 2, 8, 2, 8, 28, 8, 28, 2},
    };
    // Levels count from 1 and the rows from 0, so the table needs a row for each level up to
    // kLastTutorialLevel.
    for (int level = 1; level <= kLastTutorialLevel; ++level) {
        EXPECT_EQ(InOrder(TutorialDeal(level), TutorialOrder(level)), boards[level - 1]) << "level " << level;
    }
}

TEST(Dealing, RandomOrderKeepsEveryPositionAndMovesBothEnds) {
    RandomSource random(7);
    EXPECT_THAT(RandomOrder(0, random), IsEmpty());
    EXPECT_THAT(RandomOrder(1, random), ElementsAre(0));

    std::set<int> firsts;
    std::set<int> lasts;
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> order = RandomOrder(6, random);
        ASSERT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
        firsts.insert(order.front());
        lasts.insert(order.back());
    }
    EXPECT_EQ(firsts.size(), 6u);
    // One value may be missing from the last place, though each of the six must have come first.
    EXPECT_GE(lasts.size(), 5u);
}

TEST(TrayRules, ATileJoinsItsOwnKind) {
    // The index is just after the last tile of the same type, or the end of the tray. In the last
    // case the seventh tile completes a triple, so the tray does not count as full.
    const struct {
        Types tray;
        int type;
        int index;
        bool completesTriple;
        bool fillsTray;
    } cases[] = {
        {{}, 4, 0, false, false},
        {{1, 2}, 4, 2, false, false},
        {{4, 1, 2}, 4, 1, false, false},
        {{1, 4, 4, 2}, 4, 3, true, false},
        {{1, 1, 2, 2, 3}, 4, 5, false, false},
        {{1, 1, 4, 2, 3, 3}, 4, 3, false, true},
        {{1, 1, 2, 3, 4, 4}, 4, 6, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tray));
        EXPECT_THAT(PlaceInTray(c.tray, c.type), testing::FieldsAre(c.index, c.completesTriple, c.fillsTray));
    }
}

TEST(TrayRules, AHintCompletesOneTripleOrMovesNothing) {
    const Types board{5, 6, 5, 6, 5, 6, 5, 7};
    EXPECT_THAT(ChooseHint(Types{}, board), ElementsAre(0, 2, 4));
    // The first type in the tray decides, so 6 is completed with two tiles although 5 needs just
    // one. With {7, 5} the board has a single 7, and the hint gives up rather than turning to 5.
    EXPECT_THAT(ChooseHint(Types{6, 5, 5}, board), ElementsAre(1, 3));
    EXPECT_THAT(ChooseHint(Types{7, 7, 5}, board), ElementsAre(7));
    EXPECT_THAT(ChooseHint(Types{7, 5}, board), IsEmpty());
    EXPECT_THAT(ChooseHint(Types{}, Types{}), IsEmpty());
}

}  // namespace
}  // namespace tilewyrm
