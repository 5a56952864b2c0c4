/*
 * Fills in what this won screen does differently from its base: event names, reward texts, the
 * moment the exit button appears, the ad schedule and the extra reward. UIInit reports the pass
 * and fills in the texts; OnOpenUI then settles the win, lets the base open, and schedules the
 * button. Both ways out send the refresh message and save, but going on starts the next level
 * first, while going home returns to the hub last.
 */
#include "levels/extras/UILevelPass.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/TweenExt.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/WinRules.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

// Entries run from level 1 upward. The null in wentOn holds the place of level 2, so that the
// later names keep their positions.
constexpr WinFunnel kFunnel{
    .passed = {"Newbee_5_Pass-level1", "Newbee_10_Pass-level2", "Newbee_13_Pass-level3", "Newbee_16_Pass-level4",
               "Newbee_19_Pass-level5"},
    .rewarded = {"Newbee_6_Reward-level1"},
    .claimed = {"Newbee_7_ClaimReward-level1"},
    .wentHome = {"Newbee_8B_Home-level1", "Newbee_11_Home-level2", "Newbee_14B_Home-level3", "Newbee_17B_Home-level4",
                 "Newbee_20B_Home-level5"},
    .wentOn = {"Newbee_8A_Next-level1", nullptr, "Newbee_14A_Next-level3", "Newbee_17A_Next-level4",
               "Newbee_20A_Next-level5"},
};

/// Players from this attribution channel see an ad after every level.
constexpr std::string_view kAdEveryLevelChannel = "tapjoy";
constexpr int kTripleRations = 3;

constexpr float kButtonDelay = 0.2f;
constexpr float kHomeScale = 0.8f;
constexpr float kHomeSeconds = 0.2f;

/// Before levels 4, 7, 10 and so on.
bool HasAdOnWayHome(int nextLevel) {
    // The lower bound is needed because level 1 also leaves a remainder of 1.
    return nextLevel > 1 && nextLevel % 3 == 1;
}

/// Before levels 6, 10, 14, 18 and 22, and then before each.
bool HasAdOnWayOn(int nextLevel) {
    // Level 2 also leaves a remainder of 2, and the lower bound keeps it out. Level 22 is the last
    // that the remainder decides; from 23 on the first test is enough.
    return nextLevel > 22 || (nextLevel >= 6 && nextLevel % 4 == 2);
}

}  // namespace

UILevelPass::UILevelPass() : WonScreen(kFunnel) {}

void UILevelPass::Open() {
    auto& ui = UIController::Instance();
    // The live screen has to go first, because the new one takes over its key in PanelList.
    ui.RemovePanel(UIPanelType::UIWinAndBox);
    ui.PanelList[UIPanelType::UIWinAndBox] = Layout::Instantiate("UIPrefab/UILevelPass", ui.UITipsCanvas());
}

void UILevelPass::Load(const Props& props) {
    showButtonsAt = props.Number("showButtonsAt");
    UIBase::Load(props);
}

void UILevelPass::OnCreateUI() {
    BindButtons("BG");
    txtRewardItem1 = Bind<Text>("BG/cotent/box/rewardItem/txtRewardItem1");
    txtRewardItem2 = Bind<Text>("BG/cotent/box/rewardItem2/txtRewardItem2");
}

void UILevelPass::UIInit() {
    ReportLevelPassed();
    JoinRefreshList(UIPanelType::UIWinAndBox);
    Refresh();
}

void UILevelPass::OnOpenUI() {
    ReportFirstWins();
    Settle();
    WonScreen::OnOpenUI();
    // ShowIamge adds a delay of its own, so a value of 1.5 brings the button after 1.7 seconds.
    Invoke(showButtonsAt, [this] { ShowIamge(true); });
}

void UILevelPass::Refresh() {
    WonScreen::Refresh();
    txtRewardItem1->SetText(fmt::format("x{}", kWinReward.coins));
    txtRewardItem2->SetText(fmt::format("x{}", kWinReward.rations));
}

void UILevelPass::ShowIamge(bool) {
    TweenExt::DoDelay(GetNode(), kButtonDelay).OnComplete([this] {
        // Activates a single button: home at kDragonTabLevel, which leads the player through the
        // hub, and continue at any other level.
        if (Player().curLevel != kDragonTabLevel) {
            btnContinue->SetActive(true);
            return;
        }
        btnHome->SetActive(true);
        Tweens::Scale(btnHome->GetNode(), kHomeScale, kHomeSeconds);
    });
    // Runs at once and does not wait for the delayed button.
    ReportClaim();
}

bool UILevelPass::IsInterstitialDue(Exit exit) const {
    // The channel is tested first and overrides both schedules, whichever way the player leaves.
    if (GetSDKinfo::instance().chanel == kAdEveryLevelChannel) return true;
    return exit == Exit::Home ? HasAdOnWayHome(Player().curLevel) : HasAdOnWayOn(Player().curLevel);
}

void UILevelPass::PointHome() {
    EventManager::SendMsg();
    GameManager::instance().SavaData();
    ReturnToHub();
    // The result of Find is used unchecked, so ReturnToHub must have brought up the hub before
    // this line.
    UIMain::Find()->PlayerAnimation();
}

void UILevelPass::PointCoutinue() {
    StartNextLevel();
    EventManager::SendMsg();
    // Saved last, so that the record includes what starting the level changed in the player's
    // data.
    GameManager::instance().SavaData();
}

Action UILevelPass::TripleReward() const {
    // Captures nothing from the screen, so the action can still run after the screen is gone.
    return [] {
        GrantReward(Player(), {.coins = kTripleCoins, .rations = kTripleRations});
        LevelCtroller::addCoin() += kTripleCoins;
        LevelCtroller::addRations() += kWinReward.rations;
        EventManager::SendMsg();
        GameManager::instance().SavaData();
    };
}

void UILevelPass::PmRank() {
    OrbenoFW::Network::instance().GetServerTime({});
}

}  // namespace tilewyrm
