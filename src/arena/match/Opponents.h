#pragma once

#include <optional>

#include "arena/dragon/DragonData.h"
#include "engine/core/JsonFwd.h"
#include "framework/record/RecordBounds.h"

namespace tilewyrm {

// An opponent's attributes are held between 1 and kMostAttribute, the player's bound.

/// The last entry of a matchmaking reply that has a name and five attributes.
std::optional<DragonData> PickOpponent(const Json& reply);

/// A sparring partner for this dragon: it hits just hard enough to hurt, and takes half of each blow.
AttributeList SparringAttributes(const AttributeList& attributes);

/// Whether a newcomer is spared the true strength of this opponent. Spends one of the day's protected matches if so.
bool SpendNewbieProtection(PlayerData& record);

}  // namespace tilewyrm
