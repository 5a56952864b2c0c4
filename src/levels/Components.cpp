#include "levels/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "levels/board/LevelCube.h"
#include "levels/screens/UIDeductStamina.h"
#include "levels/screens/UILevel.h"
#include "levels/screens/UILevelEntry.h"
#include "levels/screens/UILose.h"

namespace tilewyrm {

void RegisterLevelsComponents(ComponentRegistry& registry) {
    registry.Add<UILevelEntry>("UILevelEntry");
    registry.Add<LevelCube>("LevelCube");
    registry.Add<UIDeductStamina>("UIDeductStamina");
    registry.Add<UILevel>("UILevel");
    registry.Add<UILose>("UILose");
}

}  // namespace tilewyrm
