#include "framework/record/RecordBounds.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

#include "framework/rules/Lives.h"

namespace tilewyrm {
namespace {

template <class Count>
bool AllWithin(std::initializer_list<Count> counts, int64_t least, int64_t most) {
    return std::ranges::all_of(counts, [&](Count count) { return count >= least && count <= most; });
}

bool IsSoundDragon(const AttributeList& attributes, int64_t combatPower) {
    return attributes.size() == kAttributeCount && AllWithin({combatPower}, 0, kMostCombatPower) &&
           std::ranges::all_of(attributes, [](int64_t value) { return AllWithin({value}, 0, kMostAttribute); });
}

/// Calls `visit(count, least, most)` for each count of a `PlayerData`, const or not, with its bounds.
template <class Record, class Visit>
void ForEachCount(Record& record, Visit visit) {
    visit(record.curLevel, 1, kMostLevel);
    visit(record.physical, 0, kMaxLives);
    for (auto* count : {&record.coin, &record.rations, &record.pkScore, &record.FeedCount, &record.battleCount}) {
        visit(*count, 0, kMostTotal);
    }
    for (auto* count : {&record.backPropCount, &record.refshPropCount, &record.tipsPropCount}) {
        visit(*count, 0, kMostProps);
    }
    visit(record.combatPower, 0, kMostCombatPower);
    for (auto& value : record.AttributesNums) visit(value, 0, kMostAttribute);
    for (auto* count : {&record.PKCount, &record.PKCountAdsAdd, &record.PKCountBuyAdd, &record.SendScoreCount,
                        &record.limitBackAds, &record.limitRefshAds, &record.limitTipsAds, &record.dailyFreeCoinTimes,
                        &record.dailyFreeRationsTimes, &record.lookAdsToPhysical}) {
        visit(*count, 0, kMostDailyAllowance);
    }
}

}  // namespace

bool IsWithinBounds(const PlayerData& record) {
    bool within = record.AttributesNums.size() == kAttributeCount;
    ForEachCount(record, [&](auto count, int64_t least, int64_t most) { within &= count >= least && count <= most; });
    return within;
}

bool IsWithinBounds(const NetWorkPlayData& copy) {
    return AllWithin({copy.user_Level}, 1, kMostLevel) && AllWithin({copy.physical}, 0, kMaxLives) &&
           AllWithin({copy.Coin, copy.rations, copy.pkScore, copy.feedCount, copy.battleCount}, 0, kMostTotal) &&
           AllWithin({copy.user_backPropCount, copy.user_refshPropCount, copy.user_tipsPropCount}, 0, kMostProps) &&
           IsSoundDragon(copy.AttributesNums, copy.combatPower) &&
           AllWithin({copy.pkCount, copy.PKCountAdsAdd, copy.PKCountBuyAdd, copy.SendScoreCount, copy.limitBackAds,
                      copy.limitRefshAds, copy.limitTipsAds, copy.dailyFreeCoinTimes, copy.dailyFreeRationsTimes},
                     0, kMostDailyAllowance);
}

void HoldWithinBounds(PlayerData& record) {
    ForEachCount(record, [](auto& count, int64_t least, int64_t most) {
        count = static_cast<std::remove_reference_t<decltype(count)>>(std::clamp<int64_t>(count, least, most));
    });
}

}  // namespace tilewyrm
