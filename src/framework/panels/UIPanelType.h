#pragma once

#include <optional>
#include <string_view>

namespace tilewyrm {

/// Every screen. Its layout is "UIPrefab/" and its name.
enum class UIPanelType {
    Null,  ///< Its name is "NULL", which C++ keeps for itself.
    UIMain,
    UISpin,
    UIBuyStamina,
    UIGameSetting,
    UIMyDesignSave,
    UIMyDesignSetting,
    UIIsSave,
    UIAreYouSure,
    UIClothShop,
    UIDressup,
    UIIsClean,
    UIReceiveRewards,
    UIRetrieval,
    UIAtlas,
    UILevel,
    UILevelSetting,
    UILevelFail,
    UIWinAndBox,
    UIShop,
    UIPackageDetails,
    UIPartTips,
    UISuitTips,
    UIPK,
    UIPKIntroDuction,
    UIFindOpponent,
    UIPKBattle,
    UIPkWaitting,
    UIPKResult,
    UIBuyPkCount,
    UIPKShop,
    UIBuyProp,
    UIAreYouSurePK,
    UIClothCoinNoEnough,
    UIRate,
    UIFeedback,
    UIAvatar,
    UIMatchFaild,
    UIMatching,
    UIBattle,
    UIRank,
    UIAddLives,
    UILose,
    UIDragon,
    UILevelEntry,
    UIBattleFailde,
    UIBattleVictory,
    UINoConnect,
    UIBattleTips,
    UIMoreBattles,
    UIRankRewaedTips,
    UIDeductStamina,
    UIOnlyDragon,
    UILastReward,
};

std::string_view NameOf(UIPanelType type);
std::optional<UIPanelType> PanelTypeNamed(std::string_view name);

/// The three canvases, back to front: full screens, dialogs, and what stands above both.
enum class UIType { Main, Pop, Tips };

}  // namespace tilewyrm
