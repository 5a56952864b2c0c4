#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/record/NetWorkPlayData.h"

// How far the player's counts go, in one place. Play never takes a count past its bound: its sums stop there, so none
// of them can overflow. A cloud copy with a count below 0 or above its bound was not made by play, and is refused as a
// damaged one is. A local save with such a count was written by an older game that took such a copy in; it is this
// player's own progress, so its counts are held to the bounds rather than the whole save lost. So the live record
// always lies within the bounds, and every save and upload made from it is one that the game reads back. The bounds
// lie far beyond what any player reaches.

namespace tilewyrm {

/// The next level to play; levels count from 1.
inline constexpr int kMostLevel = 1'000'000'000;
/// Coins, rations, PK points, feedings and battles fought.
inline constexpr int64_t kMostTotal = 1'000'000'000'000'000;
/// Props of each kind.
inline constexpr int kMostProps = 1'000'000'000;
/// One of the dragon's attributes, the player's or an opponent's: beyond what feeding can reach, yet small enough for
/// their sum to fit the card and for hit points to be exact as a float.
inline constexpr int64_t kMostAttribute = 9'999'999;
/// The sum of the five attributes, which matchmaking sends as a 32-bit number.
inline constexpr int64_t kMostCombatPower = kMostAttribute * static_cast<int64_t>(kAttributeCount);
/// Battles, ads and gifts left for the day, which the daily reset sets to a few.
inline constexpr int kMostDailyAllowance = 1'000'000;

/// Adds `gain` (0 or more) to a count between 0 and `most`, stopping at `most`.
template <std::integral Count>
void AddUpTo(Count& count, std::type_identity_t<Count> gain, std::type_identity_t<Count> most) {
    count = gain > most - count ? most : count + gain;
}

/// Whether every count of the record lies within its bounds, and the dragon has its five attributes.
bool IsWithinBounds(const PlayerData& record);
bool IsWithinBounds(const NetWorkPlayData& copy);

/// Moves each count of the record that lies outside its bounds to the nearest bound. The attributes must be five.
void HoldWithinBounds(PlayerData& record);

}  // namespace tilewyrm
