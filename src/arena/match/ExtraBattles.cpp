#include "arena/match/ExtraBattles.h"

#include <algorithm>

#include "framework/record/PlayerData.h"

namespace tilewyrm {

BattleSale BuyBattle(PlayerData& record) {
    if (record.PKCountBuyAdd <= 0) return BattleSale::NoneLeftToday;
    if (record.coin < kExtraBattlePrice) return BattleSale::TooFewCoins;
    record.coin -= kExtraBattlePrice;
    ++record.PKCount;
    --record.PKCountBuyAdd;
    return BattleSale::Sold;
}

void GrantAdBattle(PlayerData& record) {
    ++record.PKCount;
    record.PKCountAdsAdd = std::max(record.PKCountAdsAdd - 1, 0);
}

}  // namespace tilewyrm
