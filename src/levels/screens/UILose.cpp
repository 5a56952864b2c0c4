/*
 * Runs the panel of a full tray. Play On asks UILevel to charge for a revive, while Give Up
 * removes the level and this panel, loads the hub and reports the failure. The drag area works
 * apart from the buttons: a press starts a timed routine that fades the panel, and the release
 * undoes it. The `hold` timer links the two, so a press must store it before the release can
 * cancel it.
 */
#include "levels/screens/UILose.h"

#include "engine/layout/Props.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/Utility.h"
#include "framework/widgets/ItemDrags.h"
#include "levels/screens/UILevel.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

constexpr float kHoldSeconds = 0.2f;

}  // namespace

void UILose::Load(const Props& props) {
    itemDrags = props.RequiredLink<ItemDrags>("itemDrags");
    // The layout may set the price; without the key the member's default of 60 stays.
    resurrectionCoin = props.Integer("resurrectionCoin", resurrectionCoin);
    UIBase::Load(props);
}

void UILose::OnCreateUI() {
    txtSpace = Bind<Text>("bg/Failure shows/txtSpace");
    btnPlayOn = Bind<Button>("bg/Bth/btnPlayOn");
    txtGoldFor = Bind<Text>("bg/Bth/btnPlayOn/BureauAmount/txtGoldFor");
    txtPlayOn = Bind<Text>("bg/Bth/btnPlayOn/txtPlayOn");
    btnGiveUp = Bind<Button>("bg/Bth/btnGiveUp");
    txtGiveUp = Bind<Text>("bg/Bth/btnGiveUp/txtGiveUp");
}

void UILose::UIInit() {
    PlaySound(MusicAudio::LevelFail);
    JoinRefreshList(UIPanelType::UILose);
    Refresh();
}

void UILose::OnOpenUI() {
    btnPlayOn->OnClick([this] { UseYes(); });
    btnGiveUp->OnClick(UseNo);
    itemDrags->SetPointerDown([this](const PointerEvent&) { OnPointerDown(); });
    itemDrags->SetPointerUp([this](const PointerEvent&) { OnPointerUp(); });
}

void UILose::Refresh() {
    txtSpace->SetText(Utility::GetLanguage(TextId::kOutOfSpace));
    txtGoldFor->SetNumber(resurrectionCoin);
    txtPlayOn->SetText(Utility::GetLanguage(TextId::kPlayOn));
    txtGiveUp->SetText(Utility::GetLanguage(TextId::kGiveUp));
}

void UILose::UseYes() {
    PlaySound(MusicAudio::BtnCommon);
    // The panel closes only when the revive was paid for. When coins are short it stays, so the
    // player can still give up.
    if (UILevel::BuyRevive(resurrectionCoin)) UIController::Instance().RemovePanel(UIPanelType::UILose);
}

void UILose::UseNo() {
    PlaySound(MusicAudio::BtnCommon);
    auto& ui = UIController::Instance();
    ui.RemovePanel(UIPanelType::UILevel);
    ui.RemovePanel(UIPanelType::UILose);
    ui.LoadPanel(UIPanelType::UIMain, UIType::Main);
    // Nothing in this method changes curLevel, so it still names the level that was lost.
    OrbenoSDK::OrbenoApp::LevelEvent(std::to_string(Player().curLevel), OrbenoSDK::EventValue::FAIL);
    EventManager::SendMsg();
}

void UILose::OnPointerDown() {
    hold = StartRoutine(OnPress());
}

Routine UILose::OnPress() {
    co_await Wait(kHoldSeconds);
    DoFade({}, true);
}

void UILose::OnPointerUp() {
    // Cancelled first, so that a tap shorter than kHoldSeconds never fades the panel. Otherwise
    // the wait could end after the release and fade it with nobody holding it. The kill then stops
    // a fade that has already begun, before DoShow brings the panel back.
    hold.Cancel();
    Tweens::Kill(GetNode());
    DoShow();
}

}  // namespace tilewyrm
