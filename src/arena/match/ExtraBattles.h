#pragma once

namespace tilewyrm {

struct PlayerData;

/// What another battle costs once the day's free ones run low.
inline constexpr int kExtraBattlePrice = 100;

enum class BattleSale { Sold, NoneLeftToday, TooFewCoins };

/// Trades coins for one more battle. The record changes only when it is sold.
BattleSale BuyBattle(PlayerData& record);

/// Pays the battle that a watched ad has earned.
void GrantAdBattle(PlayerData& record);

}  // namespace tilewyrm
