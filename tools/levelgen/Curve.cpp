#include "levelgen/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levels/rules/BoardGeometry.h"
#include "levels/rules/Dealing.h"
#include "levels/rules/LevelFile.h"

namespace tilewyrm::levelgen {
namespace {

struct Milestone {
    int level;
    double tileCount;
    double winRate;
    double fewestTypes;
};

constexpr std::array<Milestone, 6> kMilestones{{
    {6, 30, 0.99, 5},
    {15, 51, 0.93, 8},
    {20, 57, 0.86, 8},
    {60, 81, 0.73, 8},
    {200, 105, 0.57, 9},
    {kLastLevelFile, 129, 0.46, 9},
}};

/// Levels come in waves of five: an easy one after a hard one, then a climb. From -1 (a breather) to 1 (a test).
constexpr std::array kWave{1.0, -1.0, -0.4, 0.0, 0.4};
constexpr int kFirstLevelWithWaves = 16;
constexpr double kWaveTileShare = 0.12;
constexpr double kWaveWinRate = 0.07;

/// The first art set's fallback files must also fit the board at the second set's scale.
constexpr Reach kFallbackReach{4, 4};
constexpr int kFallbackFewestTypes = 7;

}  // namespace

LevelGoal GoalOf(int level) {
    const auto* next =
        std::ranges::lower_bound(kMilestones.begin() + 1, kMilestones.end(), level, {}, &Milestone::level);
    const auto* last = next - 1;
    const double along = static_cast<double>(level - last->level) / (next->level - last->level);
    const double wave = level < kFirstLevelWithWaves ? 0 : kWave[level % kWave.size()];
    const double tiles = std::lerp(last->tileCount, next->tileCount, along) * (1 + wave * kWaveTileShare);
    const double types = std::lerp(last->fewestTypes, next->fewestTypes, along);
    const bool shownBothWays = level >= kFirstFallbackFile && UsesFirstArtSet(level);
    return {.tileCount = std::min(kMostTiles, kTriple * static_cast<int>(std::lround(tiles / kTriple))),
            .winRate = std::lerp(last->winRate, next->winRate, along) - wave * kWaveWinRate,
            .fewestTypes = shownBothWays ? kFallbackFewestTypes : static_cast<int>(std::lround(types)),
            .reach = shownBothWays ? kFallbackReach : kWholeBoard};
}

}  // namespace tilewyrm::levelgen
