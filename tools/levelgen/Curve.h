#pragma once

#include "levelgen/Shape.h"

namespace tilewyrm::levelgen {

/// What a level should be like at its place in the game.
struct LevelGoal {
    int tileCount = 0;
    /// The share of deals that the reference player should win.
    double winRate = 0;
    /// A board that is hard with fewer types is merely deep and narrow: a lottery, and dull to look at.
    int fewestTypes = 0;
    Reach reach;
};

inline constexpr int kMostTiles = 144;

LevelGoal GoalOf(int level);

}  // namespace tilewyrm::levelgen
