/*
 * Collects rewards first and draws them when the popup opens. The SetInfo overloads turn table
 * rows into a listing and merge it into listDic, while Setinfo picks a single picture instead.
 * OnOpenUI then chooses the grid, the list or the single picture from what was collected, so the
 * rewards must be set before it runs. Grid and list cells are both copies of layout patterns,
 * filled in by AddItem.
 */
#include "framework/dialogs/UIReceiveRewards.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

constexpr size_t kCellsPerRow = 4;
constexpr Vec2 kNoAdsIconSize{150, 100};
constexpr Vec2 kSuitIconSize{108, 192};
/// A dress item's id reads like "P.9.10"; anything shorter is a suit's.
constexpr int kDotsInItemId = 2;

}  // namespace

void UIReceiveRewards::Load(const Props& props) {
    uitype.folder = props.String("uitype");
    uimodel.folder = props.String("uimodel");
    // Serves twice: as the single picture unless Setinfo finds another, and as the icon of entries
    // that have none in uitype.
    sprite = Sprite::Load(props.String("sprite"));
    box1 = props.RequiredLink<Node>("box1");
    box2 = props.RequiredLink<Node>("box2");
    box2item = props.RequiredLink<Node>("box2item");
    Item3 = props.RequiredLink<Node>("Item3");
    Item3Box = props.RequiredLink<Node>("Item3Box");
    Item3BoxParent = props.RequiredLink<Node>("Item3BoxParent");
    UIBase::Load(props);
}

void UIReceiveRewards::OnCreateUI() {
    imgRewardIcon = Bind<Image>("One/rewards/imgRewardIcon");
    imatext = Bind<Text>("One/rewards/number");
    tipsText = Bind<Text>("tipsText");
    uiReceiveRewards = Bind<Button>(".");
}

void UIReceiveRewards::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UIReceiveRewards);
}

void UIReceiveRewards::Refresh() {
    tipsText->SetText(Utility::GetLanguage(TextId::kTapToClose));
}

void UIReceiveRewards::OnOpenUI() {
    // Tested before listDic because the grid is filled from listDic too; the other way round, a
    // filled grid would open as a list.
    if (!isThree.empty()) {
        ShowGrid();
    } else if (!listDic.empty()) {
        ShowList();
    } else {
        ShowSingle();
    }
    uiReceiveRewards->OnClick([] {
        PlaySound(MusicAudio::BtnCommon);
        UIController::Instance().RemovePanel(UIPanelType::UIReceiveRewards);
    });
}

void UIReceiveRewards::SetInfo(const Class_rankingawards& rankRewards, const std::string& str) {
    isThree = str;
    SetInfo(ListingOf(rankRewards));
    if (rankRewards.C1 != 0) {
        OrbenoSDK::OrbenoApp::CustomEvent("earn_virtual_clothing", fmt::format("{}", rankRewards.C1));
    }
    EventManager::SendMsg();
}

void UIReceiveRewards::SetInfo(const Class_pricetable& paricetabRewards, const std::string& str) {
    isThree = str;
    SetInfo(ListingOf(paricetabRewards));
    EventManager::SendMsg();
}

void UIReceiveRewards::SetInfo(const Class_collectionawards& collectionaRewards, const std::string& str) {
    isThree = str;
    SetInfo(ListingOf(collectionaRewards));
    EventManager::SendMsg();
}

// Leaves isThree as it is, so these rewards open as a list unless an earlier call asked for the
// grid.
void UIReceiveRewards::SetInfo(const Class_vsawards& vsReward) {
    SetInfo(ListingOf(vsReward));
}

void UIReceiveRewards::SetInfo(const RewardListing& list) {
    for (const RewardEntry& entry : list) {
        // Amounts are replaced, not added up: "coin" with "x5" followed by "coin" with "x3" shows
        // "x3".
        const auto listed = std::ranges::find(listDic, entry.key, &RewardEntry::key);
        if (listed == listDic.end()) {
            listDic.push_back(entry);
        } else {
            *listed = entry;
        }
    }
}

void UIReceiveRewards::Setinfo(const std::string& id) {
    // "P.9.10" has two dots and is looked up in uimodel; "P.9" has one, counts as a suit and is
    // looked up in the suit atlas.
    const bool isSuit = std::ranges::count(id, '.') < kDotsInItemId;
    const SpriteAtlas atlas = isSuit ? SpriteAtlas{"suit"} : uimodel;
    if (const Sprite picture = atlas.GetSprite(id)) sprite = picture;
    // Uses the bound icon, so OnCreateUI must have run before a suit is set.
    if (isSuit) imgRewardIcon->GetNode().SetSize(kSuitIconSize);
    isopentext = false;
}

void UIReceiveRewards::ShowGrid() {
    Item3BoxParent->SetActive(true);
    Node* row = Item3Box;
    for (size_t i = 0; i < listDic.size(); ++i) {
        // Item3Box is the first row, and every fifth item starts another: nine entries begin new
        // rows at i = 4 and i = 8, three rows in all.
        if (i > 0 && i % kCellsPerRow == 0) row = &Layout::Copy(*Item3Box, *Item3BoxParent);
        AddItem(*Item3, *row, listDic[i]);
    }
}

void UIReceiveRewards::ShowList() {
    box2->SetActive(true);
    for (const RewardEntry& entry : listDic) AddItem(*box2item, *box2, entry);
}

void UIReceiveRewards::ShowSingle() {
    box1->SetActive(true);
    imgRewardIcon->SetSprite(sprite);
    imatext->SetActive(isopentext);
    // With no amount to show beside it, the icon moves to its parent's origin.
    if (!isopentext) imgRewardIcon->GetNode().SetLocalPosition(Vec2(0));
}

void UIReceiveRewards::AddItem(const Node& pattern, Node& parent, const RewardEntry& entry) const {
    Node& item = Layout::Copy(pattern, parent);
    item.SetName(entry.key);
    auto* icon = item.Bind<Image>("face/icon");
    const Sprite picture = uitype.GetSprite(entry.key);
    icon->SetSprite(picture ? picture : sprite);
    if (entry.key == kNoAdsRewardKey) icon->GetNode().SetSize(kNoAdsIconSize);
    item.Bind<Text>("face/amount")->SetText(entry.amount);
    // Activated last, once the icon and amount are filled in, so the pattern itself can stay
    // inactive in the layout.
    item.SetActive(true);
}

}  // namespace tilewyrm
