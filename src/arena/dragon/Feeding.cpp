#include "arena/dragon/Feeding.h"

#include <algorithm>

#include "framework/record/RecordBounds.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

/// A part that is more levels than this behind the best one gets every ration.
constexpr int kGreatestLag = 5;
/// Up to this many feeds only horns, hands and body are compared.
constexpr int64_t kEarlyFeeds = 20;
constexpr size_t kEarlyParts = 3;

}  // namespace

size_t AttributeToFeed(const PartLevels& levels, int64_t feedCount, size_t drawn) {
    const size_t compared = feedCount <= kEarlyFeeds ? kEarlyParts : levels.size();
    size_t lowest = 0;
    int highestLevel = levels.front();
    for (size_t part = 1; part < compared; ++part) {
        if (levels[part] <= levels[lowest]) lowest = part;
        highestLevel = std::max(highestLevel, levels[part]);
    }
    return highestLevel - levels[lowest] > kGreatestLag ? lowest : drawn;
}

Meal Feed(PlayerData& player, RandomSource& random) {
    const PartLevels before = PartLevelsOf(player.AttributesNums);
    const size_t fed = AttributeToFeed(before, player.FeedCount, random.Range(0, static_cast<int>(kAttributeCount)));
    int64_t& value = player.AttributesNums.at(fed);
    AddUpTo(value, 1, kMostAttribute);
    --player.rations;
    AddUpTo(player.FeedCount, 1, kMostTotal);
    player.combatPower = Utility::GetSum(player.AttributesNums);
    return {fed, PartLevel(value) > before[fed]};
}

}  // namespace tilewyrm
