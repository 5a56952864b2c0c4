#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "framework/record/NetWorkPlayData.h"
#include "framework/rules/Lives.h"
#include "framework/util/Durations.h"
#include "server/protocol/Calendar.h"

// How far each field of the player record and of its cloud copy goes, in one place: what a count, a time, a rank, an
// avatar or a name can mean. Play never takes a field past its bound: its sums stop there, so none of them can
// overflow. A cloud copy with a field below or above its bound was not made by play, and is refused as a damaged one
// is. A local save with such a field was written by an older game that took such a copy in; it is this player's own
// progress, so its fields are held to the bounds rather than the whole save lost. A week end or a day that no server's
// time can make is neither: it is forgotten, on either side, and the next server time gives it anew. So the live
// record always lies within the bounds, and every save and upload made from it is one that the game reads back. The
// bounds lie far beyond what any player reaches.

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

/// A moment, in Unix seconds, as a server's time can have it. Week and day ends are such moments too.
inline constexpr int64_t kLatestMoment = OrbenoFW::Calendar::kLatestTime;
/// A day number that a server's time can make.
inline constexpr int64_t kLatestDay = kLatestMoment / kDay;
/// The longest grant of unlimited lives that play gives: the first place's weekly prize.
inline constexpr int kLongestUnlimitedGrant = 6 * kHour;
/// Unlimited lives left, in seconds: no more than a year of the longest grant, one every day.
inline constexpr int kMostUnlimitedLives = 365 * kLongestUnlimitedGrant;
/// When unlimited lives end: a moment, and at most what is left of them after it.
inline constexpr double kLatestUnlimitedLivesEnd = static_cast<double>(kLatestMoment) + kMostUnlimitedLives;
/// A refill's seconds left: no longer than all lives take to come back.
inline constexpr int kLongestRefill = kMaxLives * kLifeRefillSeconds;
/// When a refill ends: a moment, and at most the longest refill after it.
inline constexpr double kLatestRefillEnd = static_cast<double>(kLatestMoment) + kLongestRefill;
/// A place on a board, counted from 1, with 0 for none: a board has no more places than players, far fewer than this.
inline constexpr int kMostRank = 1'000'000'000;
/// The avatars, numbered from 1: one picture, and one button of the profile screen, for each.
inline constexpr int kAvatars = 12;
/// The longest name, in bytes of UTF-8, which the name field takes no cluster past: room for its 16 clusters at 8
/// bytes each, a flag or a toned emoji, so that only names of longer sequences keep fewer.
inline constexpr size_t kMostNameBytes = 16 * 8;

/// Adds `gain` (0 or more) to a count between 0 and `most`, stopping at `most`.
template <std::integral Count>
void AddUpTo(Count& count, std::type_identity_t<Count> gain, std::type_identity_t<Count> most) {
    count = gain > most - count ? most : count + gain;
}

/// Whether every field of the record lies within its bounds, and the dragon has its five attributes.
bool IsWithinBounds(const PlayerData& record);
bool IsWithinBounds(const NetWorkPlayData& copy);

/// Sets each week end and day of the copy that no server's time can make to 0, none seen, for the next server time.
void ForgetImpossiblePeriods(NetWorkPlayData& copy);

/// Moves each field of the record that lies outside its bounds to the nearest bound, which for a number that is not
/// one is the least, cuts a name that is too long, and forgets impossible periods. The attributes must be five.
void HoldWithinBounds(PlayerData& record);
void HoldWithinBounds(NetWorkPlayData& copy);

}  // namespace tilewyrm
