#pragma once

#include "framework/rules/Reward.h"

namespace tilewyrm {

/// What every won level pays when the player moves on.
inline constexpr Reward kWinReward{.coins = 20, .rations = 1};

/// The won screen's bar counts wins two by two, whether or not a chest is due.
inline constexpr int kWinsPerBar = 2;

/// A new player is led straight on to this level, without being offered the way home.
inline constexpr int kSecondLevel = 2;
/// Before this level a new player is led home instead, to the dragon tab that has just opened.
inline constexpr int kDragonTabLevel = 3;

/// Settles a won level: gives back the life that the level cost, moves on to the next level and pays all that the win
/// earns without an ad, the fixed reward and `prize`, whose unlimited lives run from `now` (the clock that lives are
/// spent by). The caller saves at once: no save may hold the next level without its pay, nor the pay twice, however the
/// game ends after it.
void SettleWin(PlayerData& record, const Reward& prize, int64_t now);
/// The same for a level without a chest.
void SettleWin(PlayerData& record);

/// How far the bar fills: 1 to `kWinsPerBar`.
int WinProgress(int passedLevel);

bool IsRankedWin(int passedLevel);

/// Whether a player who has not bought ads away sees one on leaving the won screen.
bool IsInterstitialLevel(int nextLevel);

/// Whether to ask for a rating now that the win is settled. Players who found the game by themselves are asked later.
bool IsRatingDue(const PlayerData& record, bool organicInstall);

}  // namespace tilewyrm
