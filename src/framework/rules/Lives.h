#pragma once

#include <cstdint>
#include <string>

namespace tilewyrm {

struct PlayerData;
struct KeptGrant;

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

/// Whether, by the server's time `now`, the refill has earned a life that the record does not hold yet.
bool IsLifeDue(const PlayerData& record, int64_t now);

/// Derives the lives, the refill seconds and the unlimited-lives time from their end times and the server's time `now`.
void RecomputeLives(PlayerData& record, int64_t now);

/// At the first server time of a run: moves the end of unlimited lives that were won by the device clock onto the
/// server's, which is `deviceBehind` seconds ahead of the device clock now, so that the grant lasts its own length. It
/// lasts no longer than its countdown leaves, which stands still while the game is closed. An end that a kept grant
/// timed by the server's clock gave again stays where it is, and the countdown is taken from it. Every kept grant whose
/// end the device clock timed moves onto the server's clock: with the record's end when it ended there, else by as
/// much.
void RetimeUnlimitedLives(PlayerData& record, int64_t now, double deviceBehind);

/// Where a kept grant's unlimited lives end when it is given again at `now`: at its own end, but never longer from now
/// than it left right after the grant, nor than their bound.
double KeptUnlimitedEnd(const KeptGrant& grant, double now);

/// The time left as the top bar shows it: "2d", "5h" or "09:05".
std::string UnlimitedLivesText(float seconds);

}  // namespace tilewyrm
