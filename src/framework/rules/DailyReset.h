#pragma once

#include <cstdint>

namespace tilewyrm {

struct PlayerData;

/// How often a day the shop gives each of its two gifts.
inline constexpr int kShopGifts = 3;

/// How often a day an ad gives each kind of prop.
inline constexpr int kAdsPerProp = 3;
/// A day's arena battles: those that are free, and those that ads and coins may add.
inline constexpr int kFreeBattles = 5;
inline constexpr int kBattlesForAds = 5;
inline constexpr int kBattlesForCoins = 10;

/// Days since 1970; a new one begins at midnight UTC.
int64_t DayNumber(int64_t unixTime);

/// Whether the record's server clock stands in another day than that of its last daily reset.
bool IsNewDay(const PlayerData& record);

/// Renews the daily allowances for the day of the record's server clock, which the server ends at `dayEnd`.
void ApplyDailyReset(PlayerData& record, int64_t dayEnd);

}  // namespace tilewyrm
