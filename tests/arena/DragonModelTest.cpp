/*
 * Checks the rules behind the dragon without a scene: how an attribute value becomes a part level,
 * how lists of any length become five levels, how DragonData shares its list, and which attribute
 * a ration goes to.
 */
#include <gtest/gtest.h>

#include "arena/dragon/DragonData.h"
#include "arena/dragon/Feeding.h"
#include "arena/dragon/PartConfig.h"

namespace tilewyrm {
namespace {

TEST(PartLevel, RisesJustPastTheEndOfEachBand) {
    // Each pair is the last value of a level: 10 is still level 1 and 11 is level 2, while 700 is
    // level 29 and 701 is level 30.
    const std::pair<int64_t, int> lastValues[] = {{10, 1},   {150, 15}, {250, 20}, {310, 22},
                                                  {350, 23}, {600, 28}, {700, 29}};
    for (const auto& [value, level] : lastValues) {
        EXPECT_EQ(PartLevel(value), level) << value;
        EXPECT_EQ(PartLevel(value + 1), level + 1) << value;
    }
    EXPECT_EQ(PartConfig::list().size(), 800u);
}

TEST(PartLevel, IsTheHighestOutsideTheTable) {
    // The table covers 1 to 800. Zero and negative values also give 30, not 1, so a caller has to
    // keep attributes at 1 or more to get a low level.
    for (const int64_t value : {INT64_MIN, int64_t{0}, int64_t{801}, INT64_MAX}) EXPECT_EQ(PartLevel(value), 30);
}

TEST(PartLevel, ListsOfTheWrongLengthAreSafe) {
    // A sixth entry is ignored, and entries missing at the end come from the second list: {30}
    // replaces only the 9.
    EXPECT_EQ(PartLevelsOf({20, 20, 200, 80, 10, 999}), (PartLevels{2, 2, 18, 8, 1}));
    EXPECT_EQ(PartLevelsOf({30}, {9, 8, 7, 6, 5}), (PartLevels{3, 8, 7, 6, 5}));
}

TEST(DragonData, FollowsABorrowedList) {
    AttributeList list{3, 1, 10, 1, 1};
    const DragonData dragon("Ember", Borrow(list));
    list[Attribute::Luck] = 7;
    EXPECT_EQ(*dragon.AttributesNums, list);
}

// A part that is six levels behind the highest gets the ration in place of the drawn attribute;
// five behind is not enough, as 9 against 3 and 8 against 3 show. Wings and head join the
// comparison from the 21st feed.
TEST(Feeding, ALaggingPartGetsTheRation) {
    constexpr size_t kDrawn = Attribute::Attack;
    const std::tuple<PartLevels, int, size_t> cases[] = {
        {{7, 1, 1, 9, 9}, 5, Attribute::HitPoints},  // the last of the lowest
        {{6, 1, 1, 9, 9}, 20, kDrawn},               // wings and head do not count yet
        {{7, 7, 7, 1, 7}, 21, Attribute::Agility},
        {{9, 3, 3, 8, 4}, 30, Attribute::HitPoints},
        {{8, 3, 3, 8, 4}, 30, kDrawn},
    };
    for (const auto& [levels, feeds, fed] : cases) {
        EXPECT_EQ(AttributeToFeed(levels, feeds, kDrawn), fed) << testing::PrintToString(levels);
    }
}

}  // namespace
}  // namespace tilewyrm
