/*
 * Settles a won level and handles the ways out of its screen. UIInit reports and settles the win
 * first and only then starts the show, so the animations have no part in paying the reward. The
 * exits announce the fixed reward, save, and go to the hub or on to the next level. The level
 * passed is noted before settling and handed on, because curLevel afterwards stands for the level
 * to come.
 */
#include "levels/won/UIWinAndBox.h"

#include "arena/rank/ScoreUpload.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/record/SaveFile.h"
#include "framework/util/Utility.h"
#include "levels/rules/WinRules.h"
#include "levels/rules/levelawards.h"
#include "levels/won/ChestAnimator.h"
#include "sdk/OrbenoApp.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using OrbenoSDK::OrbenoApp;

// Each list goes by level, the first entry being level 1. The null keeps level 2's place, so that
// the names after it stay with their own levels.
constexpr WinFunnel kFunnel{
    .passed = {"Newbee_8_Pass_level1", "Newbee_13_Pass_level2", "Newbee_17_Pass_level3", "Newbee_20_Pass_level4",
               "Newbee_23_Pass_level5"},
    .rewarded = {"Newbee_9_Reward_level1"},
    .claimed = {"Newbee_10_ClaimReward_level1"},
    .wentHome = {"Newbee_11B_Home_level1", "Newbee_14_Home_level2", "Newbee_18B_Home_level3", "Newbee_21B_Home_level4"},
    .wentOn = {"Newbee_11A_Next_level1", nullptr, "Newbee_18A_Next_level3", "Newbee_21A_Next_level4"},
};

void UploadPassedLevel() {
    PrepareScoreUpload([](int64_t weekEnd) {
        // The reply is only logged, so a failed upload does not hold up the screen.
        const auto onReply = [](bool ok, const Json&) { Log::Info(ok ? "上传关卡排行榜成功" : "上传关卡排行榜失败"); };
        Network::instance().UploadPM(OrbenoFW::PMType::level, Player().curLevel - 1, weekEnd, Player().name, "",
                                     onReply);
    });
}

}  // namespace

UIWinAndBox::UIWinAndBox() : WonScreen(kFunnel) {}

void UIWinAndBox::Load(const Props& props) {
    empty = props.RequiredLink<Node>("empty");
    coin1 = props.RequiredLink<Node>("coin1");
    coin2 = props.RequiredLink<Node>("coin2");
    progressObj = props.RequiredLink<Node>("progressObj");
    boxParent = props.RequiredLink<Node>("boxParent");
    box = props.RequiredLink<ChestAnimator>("box");
    curve.keys = props.Vectors("curve");
    bgEff = props.RequiredLink<Node>("bgEff");
    boxBG = props.RequiredLink<Button>("boxBG");
    bt2 = props.RequiredLink<Node>("bt2");
    tips = props.RequiredLink<Text>("tips");
    rewardImage = props.RequiredLink<Image>("rewardImage");
    effbox = props.RequiredLink<Node>("effbox");
    // The one optional link: a layout may leave it out, and ShowIamge checks it before use.
    deTrf = props.Link<Node>("deTrf");
    UIBase::Load(props);
}

void UIWinAndBox::OnCreateUI() {
    BindButtons("Empty");
    txtTitle = Bind<Text>("Empty/title/txtTitle");
    txtRewardNum = Bind<Text>("Empty/cotent/box/rewardItem/txtRewardNum");
    txtRewardNum2 = Bind<Text>("Empty/cotent/box/rewardItem2/txtRewardNum");
    sldRewardProgress = Bind<Slider>("Empty/progress/sldRewardProgress");
    txtProgress = Bind<Text>("Empty/progress/txtProgress");
    txtTapTips = Bind<Text>("boxbg/txtTapTips");
    txtRewardPropNum = Bind<Text>("imgReward/txtRewardPropNum");
}

void UIWinAndBox::UIInit() {
    // Taken before Settle moves the player on. Later code that reads curLevel sees the next level,
    // which is why UploadPassedLevel subtracts 1.
    const int passedLevel = Player().curLevel;
    ReportLevelPassed();
    JoinRefreshList(UIPanelType::UIWinAndBox);
    ReportFirstWins();
    const Class_levelawards* chest = ChestOfLevel(passedLevel);
    // A level without a chest is settled with an empty reward, so both cases go through the same
    // call.
    Settle(chest ? RewardOf(*chest) : Reward{});
    StartRoutine(Celebrate(passedLevel));
    if (IsRankedWin(passedLevel)) UploadPassedLevel();
    Refresh();
}

void UIWinAndBox::OnOpenUI() {
    // FillBar sets the slider in wins, so its full length must be kWinsPerBar.
    sldRewardProgress->SetMaxValue(kWinsPerBar);
    WonScreen::OnOpenUI();
}

void UIWinAndBox::Refresh() {
    WonScreen::Refresh();
    txtTitle->SetText(Utility::GetLanguage(TextId::kWonderful));
    for (Text* hint : {tips, txtTapTips}) hint->SetText(Utility::GetLanguage(TextId::kTapToContinue));
    txtRewardNum->SetText(fmt::format("X{}", kWinReward.coins));
    txtRewardNum2->SetText(fmt::format("X{}", kWinReward.rations));
    // Hidden until FillBar shows it, after the reward has faded in.
    progressObj->SetActive(false);
}

// Both exits get the same answer, so the parameter is left unnamed.
bool UIWinAndBox::IsInterstitialDue(Exit) const {
    return IsInterstitialLevel(Player().curLevel);
}

void UIWinAndBox::CollectReward() {
    EventManager::SendMsg();
    OrbenoApp::CustomEvent("earn_virtual_currency", std::to_string(kWinReward.coins));
}

void UIWinAndBox::PointHome() {
    CollectReward();
    // The record is written before the screen gives way to the hub.
    SaveLocally();
    ReturnToHub();
    // Looked up after ReturnToHub and used without a null test, so the hub must exist by then.
    // PointCoutinue does not go to the hub and therefore tests for it.
    UIMain& hub = *UIMain::Find();
    // At kDragonTabLevel the player lands on the dragon tab, at other levels on the level tab.
    hub.toggles[Player().curLevel == kDragonTabLevel ? HubTab::kDragon : HubTab::kLevel]->SetOn(true);
    hub.ShowImageStar();
    hub.PlayerAnimation();
}

void UIWinAndBox::PointCoutinue() {
    StartNextLevel();
    CollectReward();
    GameManager::instance().SavaData();
    if (UIMain* hub = UIMain::Find()) hub->ShowImageStar();
}

Action UIWinAndBox::TripleReward() const {
    // The action captures nothing, so it can still run after this screen is gone.
    return [] {
        // The sum is bounded by kMostTotal, so repeated rewards cannot push the coins past it.
        AddUpTo(Player().coin, kTripleCoins, kMostTotal);
        OrbenoApp::CustomEvent("earn_virtual_currency", std::to_string(kTripleCoins));
        OrbenoApp::CustomEvent("earn_virtual_clothing", std::to_string(kTripleClothing));
        EventManager::SendMsg();
        SaveLocally();
    };
}

}  // namespace tilewyrm
