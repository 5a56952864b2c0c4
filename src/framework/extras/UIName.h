#pragma once

#include <string_view>

/// Names for layouts. The panel framework goes by UIPanelType instead.
namespace tilewyrm::UIName {

inline constexpr std::string_view UILoading = "UILoading";
inline constexpr std::string_view UILogin = "UILogin";
inline constexpr std::string_view UIMain = "UIMain";
inline constexpr std::string_view UIHome = "UIHome";
inline constexpr std::string_view UISetting = "UISetting";
inline constexpr std::string_view UITips = "UITips";
inline constexpr std::string_view UIShop = "UIShop";
inline constexpr std::string_view UIRank = "UIRank";
inline constexpr std::string_view UINickNameTip = "UINickNameTip";
inline constexpr std::string_view UISuccessfulGot = "UISuccessfulGot";
inline constexpr std::string_view UIPanelTips = "UIPanelTips";
inline constexpr std::string_view UIAreYouSure = "UIAreYouSure";
inline constexpr std::string_view UINoNetwork = "UINoNetwork";
inline constexpr std::string_view UIChangeName = "UIChangeName";
inline constexpr std::string_view UIDailyReward = "UIDailyReward";
inline constexpr std::string_view UIUpdate = "UIUpdate";
inline constexpr std::string_view UIRate = "UIRate";
inline constexpr std::string_view UISwitchAccountTip = "UISwitchAccountTip";
inline constexpr std::string_view UISetting_Language = "UISetting_Language";
inline constexpr std::string_view UIReceiveReward = "UIReceiveReward";
inline constexpr std::string_view UICongratulations = "UICongratulations";
inline constexpr std::string_view UIPassStageGifts = "UIPassStageGifts";
inline constexpr std::string_view UILevel = "UILevel";
inline constexpr std::string_view UILevelPass = "UILevelPass";
inline constexpr std::string_view UILevelFaild = "UILevelFaild";
inline constexpr std::string_view UIVip = "UIVip";
inline constexpr std::string_view UIGender = "UIGender";
inline constexpr std::string_view UIInterstitialAdsTip = "UIInterstitialAdsTip";
inline constexpr std::string_view UIMora = "UIMora";
inline constexpr std::string_view UIChooseMoraGender = "UIChooseMoraGender";
inline constexpr std::string_view UIMoraFaild = "UIMoraFaild";
inline constexpr std::string_view UIMoraWin = "UIMoraWin";
inline constexpr std::string_view UIMoraReward = "UIMoraReward";
inline constexpr std::string_view UIMoraModelUnlock = "UIMoraModelUnlock";
inline constexpr std::string_view UISelectMode = "UISelectMode";
inline constexpr std::string_view UIGrandPrize = "UIGrandPrize";
inline constexpr std::string_view UIUnlockMode = "UIUnlockMode";
inline constexpr std::string_view UIUnlockStageTips = "UIUnlockStageTips";
inline constexpr std::string_view UIFeedback = "UIFeedback";
inline constexpr std::string_view UILevelSelectTips = "UILevelSelectTips";
inline constexpr std::string_view UIAdjudgementPass = "UIAdjudgementPass";
inline constexpr std::string_view UINoAdsTips = "UINoAdsTips";
inline constexpr std::string_view UISpecialStageList = "UISpecialStageList";
inline constexpr std::string_view UISKip = "UISKip";
inline constexpr std::string_view UIToken = "UIToken";
inline constexpr std::string_view UIViewTips = "UIViewTips";
inline constexpr std::string_view UIChooseMoraMode = "UIChooseMoraMode";
inline constexpr std::string_view UIUnlockModeByAd = "UIUnlockModeByAd";
inline constexpr std::string_view UIUnlockedModeTIps = "UIUnlockedModeTIps";
inline constexpr std::string_view UIUnlockSpecialLevel = "UIUnlockSpecialLevel";
inline constexpr std::string_view UIArmsData = "UIArmsData";
inline constexpr std::string_view UIMilitaryRestraint = "UIMilitaryRestraint";
inline constexpr std::string_view UIMyTerritory = "UIMyTerritory";
inline constexpr std::string_view UINoAds = "UINoAds";
inline constexpr std::string_view UIMatching = "UIMatching";

}  // namespace tilewyrm::UIName
