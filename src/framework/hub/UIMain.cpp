/*
 * Runs the hub: four tabs with a page each, a top bar of counters and buttons, and locks that open
 * as the player passes levels. Load must come first, as OnCreateUI binds labels and locks beneath
 * the toggles it links. Refresh redraws texts, gates and pages from the player's data, while
 * OnOpenUI wires the clicks. A tab change goes through its toggle, whose signal leads to
 * CutoverUI, and openUIIndex remembers the page that is open.
 */
#include "framework/hub/UIMain.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/TweenExt.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

struct TabNames {
    /// Ends the names of the tab's nodes.
    const char* suffix;
    int label;
};

// Indexed by HubTab, so the rows must keep the order of its constants. The suffix \"Shop\" leads
// to the nodes txtShop and btnLockShop.
constexpr std::array<TabNames, HubTab::kCount> kTabs{{
    {"Level", TextId::kLevel},
    {"Dragon", TextId::kDragonTab},
    {"Shop", TextId::kShopTab},
    {"Rank", TextId::kRankTab},
}};

constexpr float kPlayerAnimationDelay = 1;

// Values shared by the whole game and reached through Engine::Service. The accessors below return
// references, so callers change the stored value itself.
struct Statics {
    std::string CurTime;
    float AddCoin = 0;
    float AddClothCoin = 0;
};

}  // namespace

std::string& UIMain::CurTime() {
    return Engine::Service<Statics>().CurTime;
}

float& UIMain::AddCoin() {
    return Engine::Service<Statics>().AddCoin;
}

float& UIMain::AddClothCoin() {
    return Engine::Service<Statics>().AddClothCoin;
}

HubSignals& HubSignals::Instance() {
    return Engine::Service<HubSignals>();
}

UIMain* UIMain::Find() {
    return UIController::Instance().GetUI<UIMain>(UIPanelType::UIMain);
}

void UIMain::Load(const Props& props) {
    uIBases = props.Links<UIBase>("uIBases");
    toggles = props.Links<Toggle>("toggles");
    // Checked once here because the loops below index both lists up to HubTab::kCount without
    // looking at their sizes.
    if (uIBases.size() != kTabs.size() || toggles.size() != kTabs.size()) {
        throw Error("the hub needs {} pages and as many toggles", kTabs.size());
    }
    UIBase::Load(props);
}

void UIMain::OnCreateUI() {
    Top = Bind<Node>("Top");
    btnSetting = Bind<Button>("Top/btnSetting");
    settingLock = Bind<Node>("Top/btnSetting/lock");
    txtRations = Bind<Text>("Top/btnRations/txtRations");
    btnCoin = Bind<Button>("Top/btnCoin");
    txtcoin = Bind<Text>("Top/btnCoin/txtcoin");
    btnPhysical = Bind<Button>("Top/btnPhysical");
    txtPhysical = Bind<Text>("Top/btnPhysical/txtPhysical");
    bgNavigation = Bind<Node>("bgNavigation");
    for (int tab = 0; tab < HubTab::kCount; ++tab) {
        tabLabels[tab] = toggles[tab]->Bind<Text>(fmt::format("txt{}", kTabs[tab].suffix));
        tabLocks[tab] = toggles[tab]->Bind<Button>(fmt::format("btnLock{}", kTabs[tab].suffix));
    }
}

void UIMain::UIInit() {
    UIController::Instance().PanelList[UIPanelType::UIMain] = GetNode();
    JoinRefreshList(UIPanelType::UIMain);
    // Writes to the labels and buttons bound in OnCreateUI, so the binding has to be done by now.
    Refresh();
}

void UIMain::OnOpenUI() {
    PlayMusic(MusicAudio::BGM);
    btnSetting->OnClick([this] { OpenSettting(); });
    // Goes through the toggle rather than straight to CutoverUI, so the navigation bar and the
    // page change together.
    btnCoin->OnClick([this] { toggles[HubTab::kShop]->SetOn(true); });
    btnPhysical->OnClick([] { UIController::Instance().LoadPanel(UIPanelType::UIAddLives, UIType::Tips); });
    for (int tab = 0; tab < HubTab::kCount; ++tab) {
        // The level is captured by value, as the loop variable is gone by the time of a click. The
        // shop's lock, for example, names level 3.
        tabLocks[tab]->OnClick([level = HubGates::kLevelToPass[tab]] {
            UIController::Instance().UITips(Utility::GetLanguageWithNumber(TextId::kUnlockAtLevel, level));
        });
        toggles[tab]->OnValueChanged([this, tab](bool on) {
            // A toggle that goes off is ignored: its tab is the one being left, and passing it on
            // would ask to open that page.
            if (on) CutoverUI(tab);
        });
    }
    toggles[HubTab::kLevel]->SetOn(true);
    ShowChosenPage();
    EventManager::AddEvent(EventName::OnPlayerDataChange, {this, &UIMain::ChangeCoin});
}

void UIMain::OnDestroy() {
    // Names the same object and method as the AddEvent in OnOpenUI. Without it the event would go
    // on calling a destroyed hub.
    EventManager::RemoveEvent(EventName::OnPlayerDataChange, {this, &UIMain::ChangeCoin});
}

void UIMain::Refresh() {
    ChangeCoin();
    for (int tab = 0; tab < HubTab::kCount; ++tab) tabLabels[tab]->SetText(Utility::GetLanguage(kTabs[tab].label));
    ApplyGates();
    ShowChosenPage();
    for (UIBase* page : uIBases) {
        // Comes after ShowChosenPage, so a page that has just been shown is refreshed as well, and
        // hidden pages are spared the work.
        if (page->IsActiveAndEnabled()) page->Refresh();
    }
}

// Serves both Refresh and the OnPlayerDataChange event, so a change in the player's data updates
// the counters without redrawing the whole hub.
void UIMain::ChangeCoin() {
    txtRations->SetNumber(Player().rations);
    txtcoin->SetNumber(Player().coin);
    ShowLives();
}

void UIMain::ShowLives() {
    const GameManager* manager = GameManager::Find();
    // While freeTime holds a text, it stands in the place of the number of lives. Without a
    // manager the number is shown.
    if (manager && !manager->freeTime.empty()) {
        txtPhysical->SetText(manager->freeTime);
    } else {
        txtPhysical->SetNumber(Player().physical);
    }
}

void UIMain::ApplyGates() {
    Top->SetActive(Player().isFinishGuide);
    bgNavigation->SetActive(Player().isFinishGuide);

    const int level = Player().curLevel;
    // Uses the shop tab's gate because a click on this button opens that tab.
    btnCoin->SetInteractable(HubGates::IsTabOpen(HubTab::kShop, level));
    btnPhysical->SetInteractable(HubGates::AreLivesAndSettingsOpen(level));
    btnSetting->SetInteractable(HubGates::AreLivesAndSettingsOpen(level));
    // Reads back the state set on the line before, so the lock and the button cannot disagree; the
    // order of the two matters.
    settingLock->SetActive(!btnSetting->IsInteractable());
    for (int tab = 0; tab < HubTab::kCount; ++tab) {
        // At level 3 the Level and Dragon tabs answer (3 > 1, 3 > 2), but Shop and Rank do not, as
        // 3 > 3 is false and level 3 itself must be passed first.
        toggles[tab]->SetInteractable(HubGates::IsTabOpen(tab, level));
        tabLocks[tab]->SetActive(HubGates::IsLockShown(tab, level));
    }
}

void UIMain::ShowChosenPage() {
    for (int tab = 0; tab < HubTab::kCount; ++tab) {
        // A page that is sliding away hides itself when it is out of sight.
        if (!uIBases[tab]->IsClosing()) uIBases[tab]->SetActive(toggles[tab]->IsOn());
    }
}

void UIMain::CutoverUI(int index) {
    // Without this, choosing the open tab again would close and open one and the same page.
    if (index == openUIIndex) return;
    UIBase& entering = *uIBases.at(index);
    UIBase& leaving = *uIBases.at(openUIIndex);
    // The pages slide as if they lay side by side in tab order. From Dragon (1) to Level (0),
    // Dragon goes out to the right and Level comes in from the left.
    const bool leftwards = index < openUIIndex;

    leaving.uiCloseUIAniType = leftwards ? UICloseUIAniType::MoveRightOut : UICloseUIAniType::MoveLeftOut;
    leaving.DoCloseUI();
    entering.uiOpenUIAniType = leftwards ? UIOpenUIAniType::MoveLeftIn : UIOpenUIAniType::MoveRightIn;
    entering.Open();
    // When the hub comes back after a level there is no neighbour to slide past, only the bare stage.
    entering.uiOpenUIAniType = UIOpenUIAniType::None;

    if (openUIIndex == HubTab::kDragon) HubSignals::Instance().dragonTabLeft.Emit(leaving);
    // On the Rank page the top bar is moved a screen's width to the left, and leaving that page
    // brings it back to 0. As the two indices differ here, at most one of these slides runs.
    if (index == HubTab::kRank) SlideTopBar(-Screen::Size().x);
    if (openUIIndex == HubTab::kRank) SlideTopBar(0);
    // Updated last, since the checks above compare the new tab with the one being left.
    openUIIndex = index;
}

void UIMain::SlideTopBar(float toX) {
    // Ends a slide still under way, so that a quick switch to Rank and back does not leave two
    // tweens pulling the bar in opposite directions.
    Tweens::Kill(*Top, TweenChannel::Move);
    Tweens::LocalMoveX(*Top, toX, AniTime);
}

void UIMain::OpenSettting() {
    Log::Info("OpenSettting");
    UIController::Instance().LoadPanel(UIPanelType::UIGameSetting);
}

void UIMain::OpenShop(bool isok) {
    // Has to come before the shop is loaded, because it removes all panels and would take the shop
    // with them.
    OpenHome(isok);
    if (isok) UIController::Instance().LoadPanel(UIPanelType::UIShop, UIType::Main);
}

void UIMain::OpenHome(bool isok) {
    if (!isok) return;
    PlaySound(MusicAudio::BtnCommon);
    UIController::Instance().RemoveAllPanel();
}

void UIMain::Buyphysical() {
    UIController::Instance().LoadPanel(UIPanelType::UIBuyStamina);
}

void UIMain::BuyCoin() {
    if (Player().curLevel != 1) Log::Info("BuyCoin");
}

void UIMain::BuyclothingCoin() {
    if (Player().curLevel != 1) Log::Info("BuyclothingCoin");
}

// Only starts the delay and returns; PlayerAnimation2 runs when the delay completes, so a caller
// can't count on its effects straight after the call.
void UIMain::PlayerAnimation() {
    TweenExt::DoDelay(GetNode(), kPlayerAnimationDelay).OnComplete([this] { PlayerAnimation2(); });
}

}  // namespace tilewyrm
