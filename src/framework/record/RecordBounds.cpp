#include "framework/record/RecordBounds.h"

#include <algorithm>
#include <initializer_list>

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

template <class Count>
void HoldAll(std::initializer_list<Count*> counts, int64_t least, int64_t most) {
    for (Count* count : counts) *count = static_cast<Count>(std::clamp<int64_t>(*count, least, most));
}

}  // namespace

bool IsWithinBounds(const PlayerData& record) {
    return AllWithin({record.curLevel}, 1, kMostLevel) && AllWithin({record.physical}, 0, kMaxLives) &&
           AllWithin({record.coin, record.rations, record.pkScore, record.FeedCount, record.battleCount}, 0,
                     kMostTotal) &&
           AllWithin({record.backPropCount, record.refshPropCount, record.tipsPropCount}, 0, kMostProps) &&
           IsSoundDragon(record.AttributesNums, record.combatPower) &&
           AllWithin({record.PKCount, record.PKCountAdsAdd, record.PKCountBuyAdd, record.SendScoreCount,
                      record.limitBackAds, record.limitRefshAds, record.limitTipsAds, record.dailyFreeCoinTimes,
                      record.dailyFreeRationsTimes, record.lookAdsToPhysical},
                     0, kMostDailyAllowance);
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
    HoldAll({&record.curLevel}, 1, kMostLevel);
    HoldAll({&record.physical}, 0, kMaxLives);
    HoldAll({&record.coin, &record.rations, &record.pkScore, &record.FeedCount, &record.battleCount}, 0, kMostTotal);
    HoldAll({&record.backPropCount, &record.refshPropCount, &record.tipsPropCount}, 0, kMostProps);
    HoldAll({&record.combatPower}, 0, kMostCombatPower);
    for (int64_t& value : record.AttributesNums) value = std::clamp<int64_t>(value, 0, kMostAttribute);
    HoldAll({&record.PKCount, &record.PKCountAdsAdd, &record.PKCountBuyAdd, &record.SendScoreCount,
             &record.limitBackAds, &record.limitRefshAds, &record.limitTipsAds, &record.dailyFreeCoinTimes,
             &record.dailyFreeRationsTimes, &record.lookAdsToPhysical},
            0, kMostDailyAllowance);
}

}  // namespace tilewyrm
