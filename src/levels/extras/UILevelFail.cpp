/*
 * Handles a lost level: counts the loss, prices a revive by that count, and lets the player pay or
 * give up. UIInit raises the count before Refresh shows the price, and UseYes works the price out
 * again from the same count, so the two agree while the dialog is open. Pressing the backdrop
 * fades the dialog out until the release.
 */
#include "levels/extras/UILevelFail.h"

#include <algorithm>

#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/Utility.h"
#include "levels/board/LevelCtroller.h"
#include "levels/screens/UILevel.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

constexpr int kBasePrice = 40;
constexpr int kPricePerLoss = 20;
constexpr int kDearestLoss = 3;
constexpr float kPeekSeconds = 0.5f;
constexpr float kBackdropAlpha = 0.7f;

// A count of 1 gives 60, 2 gives 80, and 3, where UIInit caps the count, gives 100.
int RevivePrice() {
    return kBasePrice + kPricePerLoss * LevelCtroller::Instance().currIndexFh;
}

}  // namespace

void UILevelFail::Load(const Props& props) {
    titleText = props.RequiredLink<Text>("titleText");
    jiaobiaoText = props.RequiredLink<Text>("jiaobiaoText");
    tips = props.RequiredLink<Text>("tips");
    UIBase::Load(props);
}

void UILevelFail::OnCreateUI() {
    no = Bind<Button>("no");
    noText = Bind<Text>("no/noText");
    yes = Bind<Button>("yes");
    yesText = Bind<Text>("yes/yesText");
    m_bg = Bind<Image>(".");
    evetnt = Bind<EventTrigger>(".");
}

void UILevelFail::UIInit() {
    PlaySound(MusicAudio::LevelFail);
    // A reference, so the new count is stored in the level controller and outlasts this dialog.
    int& losses = LevelCtroller::Instance().currIndexFh;
    losses = std::min(losses + 1, kDearestLoss);
    Refresh();
    JoinRefreshList(UIPanelType::UILevelFail);
}

void UILevelFail::OnOpenUI() {
    // Both handlers are static and reach the dialog through the UI controller, so they need
    // nothing from this object after its panel is removed.
    yes->OnClick(UseYes);
    no->OnClick(UseNo);
    EventManager::AddDownEvent(*evetnt, [this](const PointerEvent&) { Peek(true); });
    EventManager::AddPointerUpEvent(*evetnt, [this](const PointerEvent&) { Peek(false); });
}

void UILevelFail::Refresh() {
    titleText->SetText(Utility::GetLanguage(TextId::kOutOfSpace));
    tips->SetText(Utility::GetLanguage(TextId::kYouWillLoseLife));
    jiaobiaoText->SetNumber(RevivePrice());
    yesText->SetText(Utility::GetLanguage(TextId::kPlayOn));
    noText->SetText(Utility::GetLanguage(TextId::kGiveUp));
}

void UILevelFail::Peek(bool atBoard) {
    for (Graphic* part : GetNode().GetAllInChildren<Graphic>()) {
        // Fading back does not recall earlier values: the backdrop returns to 0.7 and every other
        // graphic to 1, whatever alpha it had before.
        const float restingAlpha = part == m_bg ? kBackdropAlpha : 1;
        Tweens::Fade(*part, atBoard ? 0 : restingAlpha, kPeekSeconds);
    }
}

void UILevelFail::UseYes() {
    PlaySound(MusicAudio::BtnCommon);
    // When the purchase fails, the dialog stays open and the player can still give up.
    if (!UILevel::BuyRevive(RevivePrice())) return;
    UIController::Instance().RemovePanel(UIPanelType::UILevelFail);
    // The hub may not exist while a level is in play, hence the check.
    if (auto* hub = UIMain::Find()) hub->ChangeCoin();
}

void UILevelFail::UseNo() {
    // Removes the level's panel and reports the failure, but not this dialog, which has to be
    // removed separately below.
    CloseUI();
    auto& ui = UIController::Instance();
    ui.RemovePanel(UIPanelType::UILevelFail);
    EventManager::SendMsg();
    ui.LoadPanel(UIPanelType::UIMain, UIType::Main);
}

void UILevelFail::CloseUI() {
    PlaySound(MusicAudio::BtnCommon);
    UIController::Instance().RemovePanel(UIPanelType::UILevel);
    OrbenoApp::LevelEvent(std::to_string(Player().curLevel), OrbenoSDK::EventValue::FAIL);
}

}  // namespace tilewyrm
