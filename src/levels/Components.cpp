/*
 * Enters the level's components in the registry it is given, each under a string equal to its
 * class name. The headers are needed because every Add names a concrete type as its template
 * argument.
 */
#include "levels/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "levels/board/LevelCube.h"
#include "levels/extras/EndItemAnimation.h"
#include "levels/extras/LevelAnimator.h"
#include "levels/extras/LevevShipin.h"
#include "levels/extras/UILevelFail.h"
#include "levels/extras/UILevelPass.h"
#include "levels/extras/UILevelSetting.h"
#include "levels/screens/UIAddLives.h"
#include "levels/screens/UIBuyProp.h"
#include "levels/screens/UIDeductStamina.h"
#include "levels/screens/UILevel.h"
#include "levels/screens/UILevelEntry.h"
#include "levels/screens/UILose.h"
#include "levels/won/ChestAnimator.h"
#include "levels/won/UIWinAndBox.h"

namespace tilewyrm {

// The type is tied to its name only by the string, which the compiler does not check against the
// class. A renamed class therefore keeps its old name in the registry until the string is changed
// too. A new level component needs its include and its line here.
void RegisterLevelsComponents(ComponentRegistry& registry) {
    registry.Add<ChestAnimator>("ChestAnimator");
    registry.Add<LevelCube>("LevelCube");
    registry.Add<UIAddLives>("UIAddLives");
    registry.Add<UIBuyProp>("UIBuyProp");
    registry.Add<UIDeductStamina>("UIDeductStamina");
    registry.Add<UILevel>("UILevel");
    registry.Add<UILevelEntry>("UILevelEntry");
    registry.Add<UILose>("UILose");
    registry.Add<UIWinAndBox>("UIWinAndBox");

    // No road of the game reaches these.
    registry.Add<EndItemAnimation>("EndItemAnimation");
    registry.Add<LevelAnimator>("LevelAnimator");
    registry.Add<LevevShipin>("LevevShipin");
    registry.Add<UILevelFail>("UILevelFail");
    registry.Add<UILevelPass>("UILevelPass");
    registry.Add<UILevelSetting>("UILevelSetting");
}

}  // namespace tilewyrm
