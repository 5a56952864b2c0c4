/*
 * Fixed names shared by the screens and the SDK calls, kept in one place so that each is spelled
 * once. The value is what gets sent, and it often differs from the constant's name, so look up
 * reports by the value. Changing a value, even to mend its spelling, would split an event's
 * records between two names.
 */
#pragma once

/// The names that screens hand to the SDK, as custom analytics events or as the keys of ads.
namespace tilewyrm::SDKCustomEventName {

inline constexpr char LoginTimes[] = "LoginTimes";
inline constexpr char LoginTime[] = "LoginTime";
inline constexpr char GoBackGround[] = "GoBackGround";
inline constexpr char DailyFreeCoinAd[] = "DailyFreeCoinAd";
inline constexpr char DailyFreeRationsAd[] = "DailyFreeRationsAd";
// The percent marks are plain characters of this constant and not fmt fields, so passing it to
// fmt::format would leave them as they are.
inline constexpr char StageEnter[] = "%b-level%c-Enter";
inline constexpr char StagePass[] = "Pass-level";
inline constexpr char StageUseTips[] = "Tips-level";
inline constexpr char StageUseSkip[] = "Skip-level";
// Sent as "Tokens-level", although its success counterpart below is sent under its own name.
inline constexpr char MianAdGetBrainCoinClick[] = "Tokens-level";
inline constexpr char MianAdGetBrainCoinSuccess[] = "MianAdGetBrainCoinSuccess";
inline constexpr char TipsAdClick[] = "TipsAdClick";
inline constexpr char TipAdSuccess[] = "TipAdSuccess";
inline constexpr char MainTipsAdClick[] = "MainTipsAdClick";
inline constexpr char MainTipsSuccess[] = "MainTipsSuccess";
inline constexpr char SkipAdClick[] = "SkipAdClick";
inline constexpr char SkipAdSuccess[] = "SkipAdSuccess";
inline constexpr char PassAdClick[] = "PassAdClick";
inline constexpr char PassAdSuccess[] = "PassAdSuccess";
inline constexpr char StageFaildContinue[] = "StageFaildContinue";
inline constexpr char StageInterstitialReady[] = "Interstitial-ready";
inline constexpr char StageInterstitialAd[] = "Interstitial-level";
inline constexpr char OpenShopBuyBrainCoin[] = "Opentopup";
inline constexpr char StagePassStepOn[] = "Dislike-level";
inline constexpr char StagePassBelaud[] = "Like-level";
inline constexpr char BuyVip[] = "BuyVip";
inline constexpr char LevelPassUseTime[] = "%b-level%c-Pass";
inline constexpr char FaultsLevel[] = "Faults-level";
inline constexpr char Rate[] = "rate_L%l";  // %l stands for the level
inline constexpr char Gender[] = "Gender";
// Goes out when the player picks a language in the settings, with a short name such as "TW".
inline constexpr char Language[] = "Language";
// Goes out when the language is taken from the device, with the raw locale tag, so the two events
// carry different kinds of value.
inline constexpr char AutoLanguage[] = "AutoLanguage";
inline constexpr char UpgradeArmsAd[] = "UpgradeArmsAd";
inline constexpr char BattleFaildeIntAd[] = "BattleFaildeIntAd";
inline constexpr char BattleFaildeAd[] = "BattleFaildeAd";
inline constexpr char MorePhysicalIntAd[] = "MorePhysicalIntAd";
inline constexpr char Newbee_4A_YesAds[] = "Newbee_4A_YesAds";
inline constexpr char Newbee_4B_NoAds[] = "Newbee_4B_NoAds";
inline constexpr char MoreBattlesAd[] = "MoreBattlesAd";

}  // namespace tilewyrm::SDKCustomEventName
