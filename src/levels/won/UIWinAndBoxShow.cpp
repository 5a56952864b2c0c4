// The won screen's show, in the order that the player sees it.

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/DataPath.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"
#include "levels/rules/WinRules.h"
#include "levels/rules/levelawards.h"
#include "levels/won/ChestAnimator.h"
#include "levels/won/UIWinAndBox.h"

namespace tilewyrm {
namespace {

// The layout's art is drawn for these end scales.
constexpr float kShineScale = 35;
constexpr float kGlowScale = 60;
constexpr float kPrizeScale = 0.5f;

// The fixed reward and the bar.
constexpr float kRewardDelay = 0.12f;
constexpr float kRewardFadeSeconds = 1;
constexpr float kShineSeconds = 0.5f;
constexpr float kBarSeconds = 0.5f;
/// A short move, or the pause between two steps of the show.
constexpr float kBeatSeconds = 0.2f;

// The chest and its prize.
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDegrees = 10;
constexpr int kShakes = 6;
// Must outlast the 0.93 seconds that ChestAnimator takes to swap the lids, or the prize would come
// out of a closed chest. At 1.1 the lid has been open for about 0.17 seconds.
constexpr float kOpeningSeconds = 1.1f;
constexpr float kPrizeStartScale = 0.1f;
constexpr float kPlainPrizeScale = 3;
constexpr float kPrizeSeconds = 0.5f;
// Shared by the prize's flight and the glow's place, so that the two meet.
constexpr Vec2 kPrizeRise{0, 500};
// Longer than the prize's growth of 0.5 seconds and the glow's 0.2 of delay plus 0.2 of growth, so
// a tap counts only once both stand still.
constexpr float kTapDelay = 0.7f;

constexpr float kContinueSeconds = 0.4f;

/// The reward codes in the order of their icons' numbers.
constexpr std::array kPrizeIcons = {RewardCode::kUndo, RewardCode::kHint, RewardCode::kShuffle,
                                    RewardCode::kUnlimitedHours};

// Reaches direct children only, and skips those without a Graphic.
void FadeInChildren(const Node& item) {
    for (const Node* child : item.Children()) {
        if (auto* graphic = child->Get<Graphic>()) Tweens::Fade(*graphic, 1, kRewardFadeSeconds);
    }
}

Tween Grow(Node& node, float from, float to, float seconds) {
    // Scaled before it is activated, so that the node is not seen at its old size. The tween is
    // returned for callers to add an ease, a delay or a callback.
    node.SetScale(from);
    node.SetActive(true);
    return Tweens::Scale(node, to, seconds);
}

}  // namespace

// The waits add up to this timeline: the fade starts at 0.12 seconds, the shine at 0.32, the bar
// at 1.02, and the chest or the buttons at 1.52. The one-second fade is still running when the
// shine begins.
Routine UIWinAndBox::Celebrate(int passedLevel) {
    co_await Wait(kRewardDelay);
    FadeInChildren(*coin1);
    FadeInChildren(*coin2);
    co_await Wait(kBeatSeconds);
    Grow(coin1->Child(0), 0, kShineScale, kShineSeconds);
    Grow(coin2->Child(0), 0, kShineScale, kShineSeconds);
    co_await Wait(kShineSeconds + kBeatSeconds);
    FillBar(WinProgress(passedLevel));
    co_await Wait(kBarSeconds);

    boxParent->Child(1).SetActive(true);
    if (const Class_levelawards* chest = ChestOfLevel(passedLevel)) {
        // Stored before BoxAni starts, since ShowPrize reads both when the chest is open.
        rewardID2 = chest->resourceid;
        rewardID2Num = chest->Num;
        StartRoutine(BoxAni());
    } else {
        ShowIamge(true);
    }
}

void UIWinAndBox::FillBar(int progress) {
    progressObj->SetActive(true);
    boxParent->SetActive(true);
    // The bar starts one win short and slides up to the new count: at progress 3 it is set to 2
    // and grows to 3, while the text shows 3 at once.
    sldRewardProgress->SetValue(static_cast<float>(progress - 1));
    txtProgress->SetText(fmt::format("{}/{}", progress, kWinsPerBar));
    PlaySound(MusicAudio::progress);
    Tweens::Value(*sldRewardProgress, static_cast<float>(progress), kBarSeconds);
}

Routine UIWinAndBox::BoxAni() {
    Node& chest = box->GetNode();
    bgEff->SetActive(true);
    Tweens::ShakeRotation(chest, kShakeSeconds, kShakeDegrees, kShakes, false);
    co_await Wait(kShakeSeconds);

    // Moved under the overlay before ShowChestStage hides `empty`, and before the trigger, because
    // the leap's target is measured in the parent that the chest has then.
    chest.SetParent(boxBG->GetNode());
    ShowChestStage();
    box->SetTrigger(ChestAnimator::kOpen);
    co_await Wait(kOpeningSeconds);

    // The opening has granted it.
    ShowPrize();
    // The chest has finished its leap by now, so its position is the one that ShowPrize started
    // from.
    StartRoutine(AwaitTap(chest.LocalPosition(), true));
}

Routine UIWinAndBox::BoxAni2() {
    ShowChestStage();
    co_await Wait(kOpeningSeconds);
    // The prize here is a copy under the overlay, so it vanishes with boxBG, and the original
    // needs no putting away.
    Node& prize = Layout::Copy(rewardImage->GetNode(), boxBG->GetNode());
    Grow(prize, kPrizeStartScale, kPlainPrizeScale, kPrizeSeconds);
    StartRoutine(AwaitTap(prize.LocalPosition(), false));
}

void UIWinAndBox::ShowChestStage() {
    empty->SetActive(false);
    boxBG->SetActive(true);
    bt2->SetActive(true);
}

void UIWinAndBox::ShowPrize() {
    // The amount of this code counts hours, so it is shown as a time. The other codes show a plain
    // count such as X2.
    txtRewardPropNum->SetText(rewardID2 == RewardCode::kUnlimitedHours
                                  ? Utility::GetMinutes(static_cast<float>(rewardID2Num * kHour))
                                  : fmt::format("X{}", rewardID2Num));
    // The icon's number is the code's place in kPrizeIcons: kUndo gives 0 and kShuffle gives 2.
    const auto icon = std::ranges::find(kPrizeIcons, rewardID2) - kPrizeIcons.begin();
    rewardImage->SetSprite(DataPath::PropIconPath + std::to_string(icon));

    Node& prize = rewardImage->GetNode();
    const Vec2 chestPlace = box->GetNode().LocalPosition();
    prize.SetLocalPosition(chestPlace);
    Tweens::LocalMove(prize, chestPlace + kPrizeRise, kBeatSeconds);
    Grow(prize, kPrizeStartScale, kPrizeScale, kPrizeSeconds);
}

Routine UIWinAndBox::AwaitTap(Vec2 prizeStart, bool putPrizeAway) {
    effbox->SetLocalPosition(prizeStart + kPrizeRise);
    // The delay lets the prize finish its rise first. Grow has already set the scale to 0, so the
    // active glow shows nothing meanwhile.
    Grow(*effbox, 0, kGlowScale, kBeatSeconds).SetDelay(kBeatSeconds);
    co_await Wait(kTapDelay);

    Tweens::Fade(*tips, 1, kBeatSeconds);
    // Attached only after the wait, so earlier taps do nothing.
    boxBG->OnClick([this, putPrizeAway] {
        PlaySound(MusicAudio::BtnCommon);
        ShowIamge(putPrizeAway);
        // One tap is enough: a second would run ShowIamge again and repeat the claim report. It
        // comes last because the handler being removed owns the captures used above it.
        boxBG->RemoveAllListeners();
    });
}

void UIWinAndBox::ShowIamge(bool isbool) {
    empty->SetActive(true);
    boxBG->SetActive(false);
    box->SetActive(false);
    if (IsRatingDue(Player(), GetSDKinfo::instance().isZrl)) {
        UIController::Instance().LoadPanel(UIPanelType::UIRate, UIType::Tips);
    }
    if (isbool) {
        if (deTrf) deTrf->Destroy();
        rewardImage->SetActive(false);
        effbox->SetActive(false);
    }

    // Three cases by the level to come: kDragonTabLevel offers Home alone, kSecondLevel offers
    // Continue alone, and other levels pop up Continue and then Home.
    if (Player().curLevel == kDragonTabLevel) {
        ShowHome();
    } else {
        Grow(btnContinue->GetNode(), 0, 1, kContinueSeconds).SetEase(curve).OnComplete([this] {
            if (Player().curLevel != kSecondLevel) ShowHome();
        });
    }
    // Reported at once, without waiting for the buttons to finish growing.
    ReportClaim();
}

void UIWinAndBox::ShowHome() {
    Grow(btnHome->GetNode(), 0, 1, kBeatSeconds);
}

}  // namespace tilewyrm
