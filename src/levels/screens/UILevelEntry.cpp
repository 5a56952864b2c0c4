/*
 * Fills the hub's level tab and handles its buttons. Refresh picks one of two faces from
 * isFinishGuide: the play button with the player's own dragon, or the Feed button with the
 * tutorial's dragon. In the tutorial, Feed gives way to Fight, and Fight closes the tab and loads
 * the battle. OpenLevel needs no instance and spends a life before it loads the level screen.
 */
#include "levels/screens/UILevelEntry.h"

#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/UpgradeBanner.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/Lives.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

void HideHub() {
    UIController::Instance().ActivePanel(UIPanelType::UIMain, false);
}

}  // namespace

void UILevelEntry::Load(const Props& props) {
    goFx_LevelUp = props.RequiredLink<Node>("goFx_LevelUp");
    UIBase::Load(props);
}

void UILevelEntry::OnCreateUI() {
    itemDragon = Bind<ItemDragon>("BG/Center/ItemDragon");
    btnStart = Bind<Button>("BG/Bottom/btnStart");
    txtStart = Bind<Text>("BG/Bottom/btnStart/txtStart");
    txtLevel = Bind<Text>("BG/Bottom/btnStart/level/txtLevel");
    btnFeed = Bind<Button>("BG/Bottom/btnFeed");
    txtFeed = Bind<Text>("BG/Bottom/btnFeed/txtFeed");
    btnFight = Bind<Button>("BG/Bottom/btnFight");
    txtFight = Bind<Text>("BG/Bottom/btnFight/txtFight");
    imgUpGrade = Bind<Image>("BG/Center/imgUpGrade");
    // Read while the layout is being bound, before a feeding can move the banner, so that each
    // rise starts from the same place.
    bannerStart = imgUpGrade->GetNode().LocalPosition();
}

void UILevelEntry::UIInit() {
    goFx_LevelUp->SetActive(false);
    JoinRefreshList(UIPanelType::UILevelEntry);
    Refresh();
}

void UILevelEntry::OnOpenUI() {
    btnStart->OnClick(OpenLevel);
    btnFeed->OnClick([this] { Feed(); });
    btnFight->OnClick([this] { Fight(); });
    // This event goes straight to the player's own attributes and does not look at the tutorial
    // flag, as Refresh does.
    EventManager::AddEvent(EventName::OnDragonAttributesChange, {this, &UILevelEntry::ShowOwnDragon});
}

void UILevelEntry::ShowOwnDragon() {
    itemDragon->SetData(Player().AttributesNums);
}

void UILevelEntry::Refresh() {
    txtStart->SetText(Utility::GetLanguage(TextId::kStart));
    txtLevel->SetText(Utility::GetLanguageWithNumber(TextId::kLevelNumber, Player().curLevel));
    txtFeed->SetText(Utility::GetLanguage(TextId::kFeed));
    txtFight->SetText(Utility::GetLanguage(TextId::kBattle));

    const bool inTutorial = !Player().isFinishGuide;
    itemDragon->SetData(inTutorial ? DataManager::instance().guideInitData : Player().AttributesNums);
    btnStart->SetActive(!inTutorial);
    btnFeed->SetActive(inTutorial);
    // Fight stays hidden until Feed shows it, so a refresh in mid-tutorial puts the tab back to
    // the feeding step.
    btnFight->SetActive(false);
}

void UILevelEntry::OpenLevel() {
    auto& ui = UIController::Instance();
    if (Player().curLevel == 1) OrbenoApp::CustomEvent("Newbee2_StartPlay", "1");
    // Without a life the method ends here: the hub stays up under the offer, and nothing is saved.
    if (!SpendLife(Player(), GameManager::instance().ServerNow())) {
        ui.LoadPanel(UIPanelType::UIAddLives, UIType::Tips);
        return;
    }

    ui.LoadPanel(UIPanelType::UILevel, UIType::Main);
    EventManager::SendMsg();
    // Saved only after SpendLife has changed the player, so that the spent life is part of what is
    // saved.
    GameManager::instance().SavaData();
    HideHub();
}

void UILevelEntry::Feed() {
    OrbenoApp::CustomEvent("Newbee_2_firstFeed", "1");
    RaiseUpgradeBanner(*imgUpGrade, bannerStart);
    // A refresh brings the Feed button back, so the effect may have played before.
    goFx_LevelUp->SetActive(false);
    goFx_LevelUp->SetActive(true);
    // The fed look comes from the tutorial's data. The player's own attributes are not touched.
    itemDragon->SetData(DataManager::instance().guideSelfAttributes);
    btnFeed->SetActive(false);
    btnFight->SetActive(true);
}

void UILevelEntry::Fight() {
    OrbenoApp::CustomEvent("Newbee_3_firstbattle", "1");
    // HideHub is handed over, not called, so the hub is switched off when DoCloseUI runs it.
    DoCloseUI(HideHub);
    UIController::Instance().LoadPanel(UIPanelType::UIBattle, UIType::Main);
}

}  // namespace tilewyrm
