/*
 * Adds single battles to the player's allowance, for coins or for an ad, and never lifts it above
 * kMostDailyAllowance.
 */
#include "arena/match/ExtraBattles.h"

#include <algorithm>

#include "framework/record/RecordBounds.h"

namespace tilewyrm {

BattleSale BuyBattle(PlayerData& record) {
    if (record.PKCountBuyAdd <= 0) return BattleSale::NoneLeftToday;
    if (record.coin < kExtraBattlePrice) return BattleSale::TooFewCoins;
    record.coin -= kExtraBattlePrice;
    AddUpTo(record.PKCount, 1, kMostDailyAllowance);
    --record.PKCountBuyAdd;
    return BattleSale::Sold;
}

void GrantAdBattle(PlayerData& record) {
    AddUpTo(record.PKCount, 1, kMostDailyAllowance);
    // Stops at 0, so the count of ad battles left cannot turn negative.
    record.PKCountAdsAdd = std::max(record.PKCountAdsAdd - 1, 0);
}

}  // namespace tilewyrm
