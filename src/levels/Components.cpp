#include "levels/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "levels/screens/UILevelEntry.h"

namespace tilewyrm {

void RegisterLevelsComponents(ComponentRegistry& registry) {
    registry.Add<UILevelEntry>("UILevelEntry");
}

}  // namespace tilewyrm
