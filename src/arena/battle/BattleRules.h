#pragma once

#include <cstdint>

/// The arithmetic of an arena battle.
namespace tilewyrm::BattleRules {

/// Round 1 is the stare-down; the nine attacks belong to the rounds after it.
inline constexpr int kOpeningRound = 1;
inline constexpr int kLastRound = 10;

/// A roll is a whole number from 0 up to but excluding this.
inline constexpr int kRollRange = 100;

/// The nimbler dragon gets the odd rounds, so it strikes second.
bool IsPlayersRound(int round, bool playerIsNimbler);

/// What one hit takes from the defender: attack less defence, but no more than it has left.
int64_t Damage(int64_t attack, int64_t defence, float hitPoints);

/// An attacker with at least twice the defender's luck strikes twice on half of the rolls.
bool IsCombo(int64_t attackerLuck, int64_t defenderLuck, int roll);

/// A defender with at least twice the attacker's luck dodges on half of the rolls.
bool IsMiss(int64_t defenderLuck, int64_t attackerLuck, int roll);

}  // namespace tilewyrm::BattleRules
