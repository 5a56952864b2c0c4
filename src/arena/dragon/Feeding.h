#pragma once

#include "arena/dragon/DragonData.h"
#include "engine/core/Random.h"

namespace tilewyrm {

/// What one ration did.
struct Meal {
    size_t attribute = 0;
    /// Whether that attribute's part reached a new level.
    bool partGrew = false;
};

/// The attribute that the next ration raises: `drawn`, unless a part has fallen too far behind the others.
size_t AttributeToFeed(const PartLevels& levels, int64_t feedCount, size_t drawn);

/// Spends one ration, which the player must have, on one attribute point.
Meal Feed(PlayerData& player, RandomSource& random);

}  // namespace tilewyrm
