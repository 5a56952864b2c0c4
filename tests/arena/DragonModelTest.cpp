#include <gtest/gtest.h>

#include "arena/dragon/DragonData.h"
#include "arena/dragon/PartConfig.h"

namespace tilewyrm {
namespace {

TEST(PartLevel, RisesJustPastTheEndOfEachBand) {
    const std::pair<int64_t, int> lastValues[] = {{10, 1},   {150, 15}, {250, 20}, {310, 22},
                                                  {350, 23}, {600, 28}, {700, 29}};
    for (const auto& [value, level] : lastValues) {
        EXPECT_EQ(PartLevel(value), level) << value;
        EXPECT_EQ(PartLevel(value + 1), level + 1) << value;
    }
    EXPECT_EQ(PartConfig::list().size(), 800u);
}

TEST(PartLevel, IsTheHighestOutsideTheTable) {
    for (const int64_t value : {INT64_MIN, int64_t{0}, int64_t{801}, INT64_MAX}) EXPECT_EQ(PartLevel(value), 30);
}

TEST(PartLevel, ListsOfTheWrongLengthAreSafe) {
    EXPECT_EQ(PartLevelsOf({20, 20, 200, 80, 10, 999}), (PartLevels{2, 2, 18, 8, 1}));
    EXPECT_EQ(PartLevelsOf({30}, {9, 8, 7, 6, 5}), (PartLevels{3, 8, 7, 6, 5}));
}

TEST(DragonData, FollowsABorrowedList) {
    AttributeList list{3, 1, 10, 1, 1};
    const DragonData dragon("Ember", Borrow(list));
    list[Attribute::Luck] = 7;
    EXPECT_EQ(*dragon.AttributesNums, list);
}

}  // namespace
}  // namespace tilewyrm
