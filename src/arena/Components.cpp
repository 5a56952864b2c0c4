#include "arena/Components.h"

#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/Radar.h"
#include "arena/rank/Spotlight.h"
#include "engine/layout/ComponentRegistry.h"

namespace tilewyrm {

void RegisterArenaComponents(ComponentRegistry& registry) {
    registry.Add<ItemDragon>("ItemDragon");
    registry.Add<Radar>("Radar");
    registry.Add<Spotlight>("Spotlight");
}

}  // namespace tilewyrm
