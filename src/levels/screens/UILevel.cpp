/*
 * Runs the screen of a level in play: it builds the board from the level data and offers the three
 * props below it. The board's state lives in the LevelCtroller singleton, which Init fills and the
 * prop handlers ask whether play is on. A prop goes through a stock check, its effect, the payment
 * and a short lock of all prop buttons; with no stock, the shop panel opens instead. A revive
 * reuses the undo without charging for it.
 */
#include "levels/screens/UILevel.h"

#include <fmt/core.h>

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/TweenExt.h"
#include "framework/util/Utility.h"
#include "levels/board/BoardProps.h"
#include "levels/board/LevelCtroller.h"
#include "levels/board/OperationList.h"
#include "levels/rules/PropOffer.h"
#include "levels/screens/UIBuyProp.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

constexpr float kPropLockSeconds = 0.5f;
constexpr float kHintLockSeconds = 1;
constexpr int kReviveReturns = 3;
constexpr float kSecondsBetweenReturns = 0.3f;

bool PropsAreOpen() {
    return Player().curLevel > kLastTutorialLevel;
}

int& StockOf(int prop) {
    // Of() returns null for an unknown number, so `prop` must be one of the three kinds. The
    // reference lets callers take one from the record directly.
    return Player().*PropOffer::Of(prop)->count;
}

}  // namespace

bool UILevel::isBool() {
    return LevelCtroller::Instance().hintRunning;
}

void UILevel::Load(const Props& props) {
    // The template for the first art set comes in as a link in the layout's props, while `cube` is
    // a child found by its path.
    cube2 = props.RequiredLink<LevelCube>("cube2");
    UIBase::Load(props);
}

void UILevel::OnCreateUI() {
    txtLevel = Bind<Text>("bg/title/txtLevel");
    btnSetting = Bind<Button>("bg/btnSetting");
    propButtons = {BindProp("Return"), BindProp("Tips"), BindProp("Refresh")};
    cube = Bind<LevelCube>("Cube");
    cubeParent = Bind<Node>("bg/Empt");
    eliminate = Bind<Node>("bg/eliminate");
    lessons = Bind<Node>("lessons");
}

UILevel::PropButton UILevel::BindProp(const std::string& name) const {
    // The three props share one naming scheme: Return leads to btnReturn/imgReturnNum with
    // txtReturnNum and txtReturnAdd inside it. The button is the badge's parent.
    Node* badge = Bind<Node>(fmt::format("bg/downBG/btn{0}/img{0}Num", name));
    return {.button = badge->Bind<Button>(".."),
            .badge = badge,
            .count = badge->Bind<Text>(fmt::format("txt{}Num", name)),
            .addMark = badge->Bind<Text>(fmt::format("txt{}Add", name))};
}

void UILevel::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UILevel);
    // The template itself stays hidden; Init activates its copies one by one.
    cube->SetActive(false);
}

void UILevel::OnOpenUI() {
    btnSetting->OnClick(UseSetting);
    propButtons[kUndo].button->OnClick([this] { UseBackOff(true); });
    propButtons[kHint].button->OnClick([this] { UseTips(); });
    propButtons[kShuffle].button->OnClick([this] { UseReset(); });
    LevelCtroller::Instance().timeBool = true;
    Init();
}

void UILevel::Init() {
    ShowLesson();
    auto& level = LevelCtroller::Instance();
    level.LevelInit();
    level.elimination = eliminate;
    level.emptyBox = cubeParent;

    const LevelData data = level.GetLevelInfo();
    // One type for each slot, matched by place in the list: entry i belongs to lstCD[i] in the
    // loop below.
    level.curLevelTypeId = level.RandomSort(level.GetLevelAllType(data.typeCount, static_cast<int>(data.lstCD.size())));

    // Scale and template both follow the level being played, not the file its data came from.
    // Level 60 shows tiles of 140 at scale 1, and level 61 shows tiles of 96 at 1.5, which makes
    // 144.
    cubeParent->SetScale(ArtSetOf(Player().curLevel).boardScale);
    const LevelCube& tileTemplate = UsesFirstArtSet(Player().curLevel) ? *cube2 : *cube;
    // Copies are made in list order because a later slot has to be drawn over an earlier one.
    for (size_t i = 0; i < data.lstCD.size(); ++i) {
        LevelCube& tile = Layout::Copy(tileTemplate, *cubeParent);
        tile.SetActive(true);
        // The key is the slot's id, which need not equal its place i in the list.
        level.allItemList[data.lstCD[i].id] = tile;
        tile.SetInfo(data.lstCD[i], level.curLevelTypeId[i]);
        tile.Appear();
    }
}

void UILevel::ShowLesson() const {
    // No node is found for a level without a lesson; then the whole lesson layer is hidden, and
    // the comparison below turns each line off.
    const Node* lesson = lessons->Find(fmt::format("lines/level{}", Player().curLevel));
    lessons->SetActive(lesson != nullptr);
    for (Node* line : lessons->Bind<Node>("lines")->Children()) line->SetActive(line == lesson);
}

void UILevel::Refresh() {
    txtLevel->SetText(Utility::GetLanguageWithNumber(TextId::kLevelNumber, Player().curLevel));
    for (int prop = 0; prop < kPropCount; ++prop) {
        const PropButton& shown = propButtons[prop];
        const int stock = StockOf(prop);
        shown.count->SetNumber(stock);
        shown.count->SetActive(stock > 0);
        shown.addMark->SetActive(stock <= 0);
        shown.badge->SetActive(PropsAreOpen());
    }
    // A refresh can arrive while a lock is running and must not end it early.
    EnableProps(!propLock.IsRunning());
}

void UILevel::UseSetting() {
    PlaySound(MusicAudio::BtnCommon);
    UIController::Instance().LoadPanel(UIPanelType::UIGameSetting, UIType::Tips);
}

// `isbool` is true for a tap by the player and false for the undos of a revive. A revive's undo
// skips the checks for play and stock, costs nothing and sends no message.
void UILevel::UseBackOff(bool isbool) {
    if (isbool && !LevelCtroller::Instance().IsInPlay()) return;
    if (isbool && StockOf(kUndo) <= 0) {
        OfferForSale(kUndo);
    } else {
        // Unlike the other props, the undo sounds only when there are moves to take back.
        if (!OperationList::listOperation().empty()) PlaySound(MusicAudio::BtnCommon);
        // Undo must stand first in the condition, so that it also runs for a revive. Stock is
        // taken only if it reports success.
        if (BoardProps::Undo() && isbool) --StockOf(kUndo);
        if (isbool) EventManager::SendMsg();
    }
    // Every tap of the undo locks the props, the offer included, so that quick taps do not overlap.
    LockProps(kPropLockSeconds);
}

void UILevel::UseTips() {
    UseProp(kHint, BoardProps::Hint, kHintLockSeconds);
}

void UILevel::UseReset() {
    UseProp(kShuffle, BoardProps::Shuffle, kPropLockSeconds);
}

void UILevel::UseProp(Prop prop, bool (*apply)(), float lockSeconds) {
    if (!LevelCtroller::Instance().IsInPlay()) return;
    PlaySound(MusicAudio::BtnCommon);
    if (StockOf(prop) <= 0) {
        OfferForSale(prop);
        return;
    }
    // A prop that had no effect costs nothing, yet the buttons are locked either way.
    if (apply()) --StockOf(prop);
    LockProps(lockSeconds);
    EventManager::SendMsg();
}

void UILevel::OfferForSale(Prop prop) {
    // The prop's number doubles as the kind in PropOffer::Of, so both must keep the same order.
    UIController::Instance().OpenPanel<UIBuyProp>(UIPanelType::UIBuyProp, UIType::Tips).SetInfo(prop);
}

void UILevel::FH() {
    auto& level = LevelCtroller::Instance();
    // All three returns are announced up front and ticked off one at a time as they finish, so the
    // count reaches zero only after the last.
    level.pendingReturns += kReviveReturns;
    for (int i = 0; i < kReviveReturns; ++i) {
        // The returns start after 0, 0.3 and 0.6 seconds. Each renews the prop lock of 0.5
        // seconds, so the buttons open again about 1.1 seconds after the revive.
        TweenExt::DoDelay(GetNode(), static_cast<float>(i) * kSecondsBetweenReturns).OnComplete([this, &level] {
            UseBackOff(false);
            --level.pendingReturns;
        });
    }
    level.FuHuo();
}

bool UILevel::BuyRevive(int price) {
    if (Player().coin < price) {
        Toast(TextId::kLackOfCoins);
        return false;
    }
    // Coins are taken only when the level screen is there to carry out the revive.
    if (auto* screen = UIController::Instance().GetUI<UILevel>(UIPanelType::UILevel)) {
        OrbenoSDK::OrbenoApp::CustomEvent("spend_virtual_currency", std::to_string(price));
        Player().coin -= price;
        screen->FH();
    }
    EventManager::SendMsg();
    return true;
}

void UILevel::LockProps(float seconds) {
    EnableProps(false);
    // The former delay has to go first, or its end would enable the buttons in the middle of the
    // new lock.
    propLock.Kill();
    propLock = TweenExt::DoDelay(GetNode(), seconds).OnComplete([this] { EnableProps(true); });
}

void UILevel::EnableProps(bool enabled) {
    // In the tutorial levels the buttons stay disabled even when a lock runs out.
    for (const PropButton& prop : propButtons) prop.button->SetInteractable(enabled && PropsAreOpen());
}

}  // namespace tilewyrm
