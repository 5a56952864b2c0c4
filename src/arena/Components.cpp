/*
 * Ties the arena's component classes to text names in a ComponentRegistry, so that a component can
 * be asked for by name instead of by C++ type. It is one flat run of calls that keeps no state of
 * its own and hands everything to the registry it is given. The blocks roughly follow the arena's
 * screens: showing dragons, the battle, matching, ranking and results.
 */
#include "arena/Components.h"

#include "arena/battle/FighterStance.h"
#include "arena/battle/ItemDragonBattle.h"
#include "arena/battle/UIBattle.h"
#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/Radar.h"
#include "arena/dragon/UIDragon.h"
#include "arena/extras/EditorDragonAttributes.h"
#include "arena/extras/UIOnlyDragon.h"
#include "arena/match/ItemMatchDragon.h"
#include "arena/match/UIBattleTips.h"
#include "arena/match/UIMatchFaild.h"
#include "arena/match/UIMatching.h"
#include "arena/match/UIMoreBattles.h"
#include "arena/rank/ItemRank.h"
#include "arena/rank/ItemRankReward.h"
#include "arena/rank/Spotlight.h"
#include "arena/rank/UILastReward.h"
#include "arena/rank/UIRank.h"
#include "arena/rank/UIRankRewaedTips.h"
#include "arena/result/UIBattleFailde.h"
#include "arena/result/UIBattleVictory.h"
#include "engine/layout/ComponentRegistry.h"

namespace tilewyrm {

// Each string repeats its class name letter for letter, odd spellings such as UIMatchFaild and
// UIRankRewaedTips included. The compiler checks the template argument but not the string, so a
// slip in the text still builds. A new component needs both its include above and a line here.
void RegisterArenaComponents(ComponentRegistry& registry) {
    registry.Add<ItemDragon>("ItemDragon");
    registry.Add<Radar>("Radar");
    registry.Add<UIDragon>("UIDragon");
    registry.Add<UIOnlyDragon>("UIOnlyDragon");
    registry.Add<EditorDragonAttributes>("EditorDragonAttributes");
    registry.Add<Spotlight>("Spotlight");

    registry.Add<FighterStance>("FighterStance");
    registry.Add<ItemDragonBattle>("ItemDragonBattle");
    registry.Add<UIBattle>("UIBattle");

    registry.Add<ItemMatchDragon>("ItemMatchDragon");
    registry.Add<UIBattleTips>("UIBattleTips");
    registry.Add<UIMatchFaild>("UIMatchFaild");
    registry.Add<UIMatching>("UIMatching");
    registry.Add<UIMoreBattles>("UIMoreBattles");

    registry.Add<ItemRank>("ItemRank");
    registry.Add<ItemRankReward>("ItemRankReward");
    registry.Add<UILastReward>("UILastReward");
    registry.Add<UIRank>("UIRank");
    registry.Add<UIRankRewaedTips>("UIRankRewaedTips");

    registry.Add<UIBattleFailde>("UIBattleFailde");
    registry.Add<UIBattleVictory>("UIBattleVictory");
}

}  // namespace tilewyrm
