/*
 * Shows the player's dragon, numbers and radar, and runs the feeding and battle buttons.
 * DataChange is the one path from the player's record to the widgets, so whatever alters the
 * attributes here calls it afterwards. A meal changes the record, saves it and then sets off up to
 * three effects. The level-up effect and the rising picture come from pools, which get each node
 * back when its run ends.
 */
#include "arena/dragon/UIDragon.h"

#include <algorithm>

#include "arena/dragon/Feeding.h"
#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/Radar.h"
#include "arena/dragon/UpgradeBanner.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/text/TextId.h"
#include "framework/util/TweenExt.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

constexpr int kFirstLevelWithBattles = 3;

constexpr float kRadarSize = 11;
// The attribute on each axis, anticlockwise from the upper left, which puts hit points at the top.
// This differs from attribute order, so values must be looked up through it.
constexpr std::array<size_t, Radar::kAxes> kRadarAttributes{Attribute::Attack, Attribute::Agility, Attribute::Luck,
                                                            Attribute::Defence, Attribute::HitPoints};

constexpr float kLevelUpSeconds = 1.1f;
// The effect grows with the body: 108 at body level 1, and 340 at level 30.
constexpr int kLevelUpScale = 100;
constexpr int kLevelUpScalePerBodyLevel = 8;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;

// Lends a resting effect, or a copy of the original when all are busy. The caller has to push it
// back when it ends. Copies go back too, so a pool grows only to the largest number that ran at
// once.
template <class T>
T& TakeOrCopy(std::deque<T*>& pool, const T& original, Node& parent) {
    if (pool.empty()) return Layout::Copy(original, parent);
    T& taken = *pool.front();
    pool.pop_front();
    return taken;
}

}  // namespace

void UIDragon::Load(const Props& props) {
    radar = props.RequiredLink<Radar>("radar");
    itemDragon = props.RequiredLink<ItemDragon>("itemDragon");
    goFx_LevelUp = props.RequiredLink<Node>("goFx_LevelUp");
    UIBase::Load(props);
}

void UIDragon::OnCreateUI() {
    imgUpGrade = Bind<Image>("BG/Center/imgUpGrade");
    const Node* group = Bind<Node>("BG/Bottom/trsAttributesGroup");
    txtCombatPower = group->Bind<Text>("bgCombatPower/txtCombatPower");
    txtNums = {group->Bind<Text>("bgAtk/txtAtkNum"), group->Bind<Text>("bgDef/txtDefNum"),
               group->Bind<Text>("bgHp/txtHpNum"), group->Bind<Text>("bgAgi/txtAgiNum"),
               group->Bind<Text>("bgLuk/txtLukNum")};
    btnFeed = Bind<Button>("BG/Bottom/TrsBtnGroup/btnFeed");
    txtFeed = btnFeed->Bind<Text>("txtFeed");
    btnFight = Bind<Button>("BG/Bottom/TrsBtnGroup/btnFight");
    txtFight = btnFight->Bind<Text>("txtFight");
}

void UIDragon::OnOpenUI() {
    // Must come before DataChange, which multiplies the radar's elements by it.
    radar->MapSize = kRadarSize;
    btnFight->OnClick([this] { OpenBattle(); });
    btnFeed->OnClick([this] { FeedDragon(); });
    EventManager::AddEvent(EventName::OnDragonAttributesChange, {this, &UIDragon::ShowDragon});
    DataChange();
    imgUpgrades = {imgUpGrade};
    goEffLevelUps = {goFx_LevelUp};
    UpgradeInitPos = imgUpGrade->GetNode().LocalPosition();
}

void UIDragon::UIInit() {
    JoinRefreshList(UIPanelType::UIDragon);
    radar->SetActive(true);
    DataChange();
    Refresh();
}

void UIDragon::Refresh() {
    btnFight->SetActive(Player().curLevel >= kFirstLevelWithBattles);
    txtFeed->SetText(Utility::GetLanguage(TextId::kFeed));
    txtFight->SetText(Utility::GetLanguage(TextId::kBattle));
}

// Closing the page runs this, and UIInit switches the radar on again and refills it.
void UIDragon::InitRader() {
    radar->InitElements();
    radar->SetActive(false);
}

void UIDragon::DataChange() {
    const AttributeList& attributes = Player().AttributesNums;
    txtCombatPower->SetNumber(Player().combatPower);
    // A list that is too short throws here, before the unchecked indexing below.
    for (size_t i = 0; i < kAttributeCount; ++i) txtNums[i]->SetNumber(attributes.at(i));

    // At least 1, so that a dragon whose attributes are all 0 does not divide by zero.
    const double strongest = std::max<double>(std::ranges::max(attributes), 1);
    for (size_t axis = 0; axis < Radar::kAxes; ++axis) {
        const double share = std::max(static_cast<double>(attributes[kRadarAttributes[axis]]) / strongest, 0.0);
        // MapSize counts twice, here and when the radar turns elements into tips. With 11, the
        // strongest attribute gets an element of 11 and a spoke of 121, and one half as strong
        // gets 5.5 and 60.5.
        radar->elements[axis] = radar->MapSize * static_cast<float>(share);
    }
    EventManager::SendMsg();
    ShowDragon();
}

void UIDragon::ShowDragon() {
    itemDragon->SetData(Player().AttributesNums);
}

// The order matters: Feed comes first, so that the level-up effect sizes itself by the new body,
// the save holds the meal and DataChange shows the new numbers. Without a ration nothing changes.
void UIDragon::FeedDragon() {
    if (Player().rations < 1) {
        Toast(TextId::kWinForFodder);
        return;
    }
    if (Player().FeedCount == 0) OrbenoSDK::OrbenoApp::CustomEvent("Newbee_15A_SecondFeed", "1");
    const Meal meal = Feed(Player(), Random::Source());
    PlaySound(MusicAudio::Upgrade);
    if (meal.partGrew) ShowLevelUp();
    GameManager::instance().SavaData();
    PulseNumber(meal.attribute);
    DataChange();
    FloatUpgradeImage();
}

void UIDragon::OpenBattle() {
    if (Player().battleCount == 0) {
        OrbenoSDK::OrbenoApp::CustomEvent("Newbee_15B_Secondbattle", "1");
        // Moving the count off 0 keeps a later press from sending the event again.
        ++Player().battleCount;
    }
    UIController::Instance().LoadPanel(UIPanelType::UIBattleTips, UIType::Pop);
}

void UIDragon::ShowLevelUp() {
    Node& effect = TakeOrCopy(goEffLevelUps, *goFx_LevelUp, *goFx_LevelUp->Parent());
    const int bodyLevel = GetPartLvs(Player().AttributesNums)[BodyPart::Body];
    effect.SetScale(static_cast<float>(kLevelUpScale + bodyLevel * kLevelUpScalePerBodyLevel));
    effect.SetActive(true);
    // The captured reference names the node and not a local, so it still holds when the delay
    // ends, long after this method has returned.
    TweenExt::DoDelay(GetNode(), kLevelUpSeconds).OnComplete([this, &effect] {
        effect.SetActive(false);
        goEffLevelUps.push_back(&effect);
    });
    PlaySound(MusicAudio::UpgradePart);
    Log::Info("部位变化!");
}

// A pulse begun during another would start from a half-grown number, so a running one is left to
// finish. Its two loops, out and back, take 0.4 seconds.
void UIDragon::PulseNumber(size_t attribute) {
    if (pulses[attribute].IsRunning()) return;
    pulses[attribute] = Tweens::Scale(txtNums[attribute]->GetNode(), kPulseScale, kPulseSeconds).SetLoops(2, true);
}

void UIDragon::FloatUpgradeImage() {
    // Copies get the original's parent, so that the same local start position suits them all.
    Image& image = TakeOrCopy(imgUpgrades, *imgUpGrade, *imgUpGrade->GetNode().Parent());
    RaiseUpgradeBanner(image, UpgradeInitPos, [this, &image] { imgUpgrades.push_back(&image); });
}

}  // namespace tilewyrm
