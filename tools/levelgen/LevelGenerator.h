#pragma once

#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "levelgen/Curve.h"
#include "levelgen/Silhouettes.h"

namespace tilewyrm::levelgen {

/// The seed of the files in resources/.
inline constexpr unsigned kShippedSeed = 1;

/// Makes the game's levels, one after another: a new shape for each, with as many tile types as bring the reference
/// player's win rate to the level's goal.
class LevelGenerator {
public:
    explicit LevelGenerator(unsigned seed);

    /// Levels must be asked for in order, since each avoids the shapes before it.
    LevelData Make(int number);

private:
    std::optional<LevelData> TryOn(const Layer& silhouette, int number);
    bool TuneTypeCount(LevelData& level, const LevelGoal& goal);

    RandomSource random;
    /// The one that has waited longest comes first.
    std::vector<Layer> silhouettes = Silhouettes();
    std::set<Layer> usedShapes;
};

}  // namespace tilewyrm::levelgen
