#pragma once

#include <cstdint>
#include <string>

namespace tilewyrm {

struct PlayerData;

inline constexpr int kMaxLives = 5;
inline constexpr int kLifeRefillSeconds = 900;

// Lives and their refill always move together: the refill ends one `kLifeRefillSeconds` later for each life missing.

bool HasUnlimitedLives(const PlayerData& record);
bool HasFullLives(const PlayerData& record);

/// Pays for starting a level, which is free while unlimited lives run. False, changing nothing, with no life left.
/// `serverTime` (Unix seconds, by the clock that recomputes lives) starts the refill when none is running.
bool SpendLife(PlayerData& record, int64_t serverTime);

/// Adds a life and shortens the refill. False, changing nothing, when lives are full.
bool AddLife(PlayerData& record);

/// Whether, by the record's server clock, the refill has earned a life that the record does not hold yet.
bool IsLifeDue(const PlayerData& record);

/// Derives the lives, the refill seconds and the unlimited-lives time from their end times and the server clock.
void RecomputeLives(PlayerData& record);

/// The time left as the top bar shows it: "2d", "5h" or "09:05".
std::string UnlimitedLivesText(float seconds);

}  // namespace tilewyrm
