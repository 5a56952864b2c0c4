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

/// How many days the record's last reset may lie ahead of the server's day: the clock may take a reply up to a day
/// ahead of it, and the next run's first reply may be as far behind. A day further ahead no server time can have given,
/// and it is taken anew.
inline constexpr int64_t kResetDaysAhead = 2;

/// Whether the server's time `now` stands in a later day than that of the record's last daily reset, so that days
/// only move on and each renews the allowances once, or in a day before one that no server time can have given.
bool IsNewDay(const PlayerData& record, int64_t now);

/// Renews the daily allowances for the day of the server's time `now`, which the server ends at `dayEnd`.
void ApplyDailyReset(PlayerData& record, int64_t now, int64_t dayEnd);

}  // namespace tilewyrm
