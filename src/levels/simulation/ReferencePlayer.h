#pragma once

#include "levels/simulation/SimulatedBoard.h"

namespace tilewyrm {

/// The yardstick of difficulty: a player who sees only free tiles and never plans ahead. In order of preference it
/// takes a tile whose triple can be completed now, the type most held in the tray, the type with the most free
/// tiles, and the highest slot. The board must have a free slot.
int ReferenceChoice(const SimulatedBoard& board);

/// Plays the board to its end with the reference player's choices.
bool ReferencePlayerWins(SimulatedBoard board);

/// The share of random deals of the level that the reference player wins.
double WinRate(const LevelData& level, int deals, RandomSource& random);

}  // namespace tilewyrm
