/*
 * Converts panel types to names and back through a single table in which a name's position is its
 * enumerator's value. Both directions read the same table, so they cannot disagree. The names are
 * more than labels: the panel code puts them into layout paths, as in "UIPrefab/UIShop", and looks
 * up the hub's pages by them, so a changed spelling must be matched in the layouts.
 */
#include "framework/panels/UIPanelType.h"

#include <algorithm>

namespace tilewyrm {
namespace {

// In the enumeration's order. It has more values than Boost.Describe can list.
constexpr std::string_view kNames[] = {"NULL",
                                       "UIMain",
                                       "UISpin",
                                       "UIBuyStamina",
                                       "UIGameSetting",
                                       "UIMyDesignSave",
                                       "UIMyDesignSetting",
                                       "UIIsSave",
                                       "UIAreYouSure",
                                       "UIClothShop",
                                       "UIDressup",
                                       "UIIsClean",
                                       "UIReceiveRewards",
                                       "UIRetrieval",
                                       "UIAtlas",
                                       "UILevel",
                                       "UILevelSetting",
                                       "UILevelFail",
                                       "UIWinAndBox",
                                       "UIShop",
                                       "UIPackageDetails",
                                       "UIPartTips",
                                       "UISuitTips",
                                       "UIPK",
                                       "UIPKIntroDuction",
                                       "UIFindOpponent",
                                       "UIPKBattle",
                                       "UIPkWaitting",
                                       "UIPKResult",
                                       "UIBuyPkCount",
                                       "UIPKShop",
                                       "UIBuyProp",
                                       "UIAreYouSurePK",
                                       "UIClothCoinNoEnough",
                                       "UIRate",
                                       "UIFeedback",
                                       "UIAvatar",
                                       "UIMatchFaild",
                                       "UIMatching",
                                       "UIBattle",
                                       "UIRank",
                                       "UIAddLives",
                                       "UILose",
                                       "UIDragon",
                                       "UILevelEntry",
                                       "UIBattleFailde",
                                       "UIBattleVictory",
                                       "UINoConnect",
                                       "UIBattleTips",
                                       "UIMoreBattles",
                                       "UIRankRewaedTips",
                                       "UIDeductStamina",
                                       "UIOnlyDragon",
                                       "UILastReward"};
// The last value is 53, so the table must hold 54 names. This stops the build when a name is left
// out or added alone, but two names in the wrong order still pass. A value put after UILastReward
// has to be named here instead.
static_assert(std::size(kNames) == static_cast<size_t>(UIPanelType::UILastReward) + 1);

}  // namespace

// The view points into string literals, so it stays valid for the whole run.
std::string_view NameOf(UIPanelType type) {
    // A negative value becomes a huge index in this unsigned cast, so the one comparison below
    // rejects values on either side of the table and gives an empty name.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

// Matches the exact spelling, upper and lower case included. "NULL" is found and gives
// UIPanelType::Null, which is a different answer from the empty optional for an unknown name.
std::optional<UIPanelType> PanelTypeNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    // The distance from the table's start is the value itself: "UIShop" stands at index 19, and
    // UIPanelType::UIShop is 19.
    return static_cast<UIPanelType>(found - kNames);
}

}  // namespace tilewyrm
