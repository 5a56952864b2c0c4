/*
 * Plays the spotlight that points out one gift and then unfolds the rewards of its rank. SetData
 * fills the reward cells, resets the mask and the panel, and starts a short delay; FocusOn then
 * narrows the mask onto the gift, and the panel appears once the mask has closed in. The delay and
 * the narrowing run on the mask's node and the unfolding on the reward group's, so killing the
 * tweens of both nodes stops a showing at whichever stage it is.
 */
#include "arena/rank/UIRankRewaedTips.h"

#include "arena/rank/ItemRankReward.h"
#include "arena/rank/Spotlight.h"
#include "arena/rank/rankingawards.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {
namespace {

constexpr float kIdleRadius = 1500;
constexpr float kWideRadius = 2000;
constexpr float kFocusRadius = 80;
constexpr float kFocusDelay = 0.1f;
constexpr float kFocusTime = 0.3f;
constexpr float kUnfoldTime = 0.3f;

}  // namespace

void UIRankRewaedTips::Load(const Props& props) {
    itemRankRewards = props.Links<ItemRankReward>("itemRankRewards");
    UIBase::Load(props);
}

void UIRankRewaedTips::OnCreateUI() {
    imgMask = Bind<Spotlight>("mask");
    // The button sits on the same node as the spotlight, so a tap on the mask closes the tips.
    btnClose = Bind<Button>("mask");
    trsTarget = Bind<Node>("trsTarget");
    trsRewardGroup = Bind<Node>("trsTarget/trsRewardGroup");
}

void UIRankRewaedTips::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
}

void UIRankRewaedTips::UIInit() {
    imgMask->SetRadius(kIdleRadius);
}

void UIRankRewaedTips::SetData(int rank, const Image& target) {
    const Class_rankingawards& award = AwardForRank(rank);
    size_t cell = 0;
    // The order has to match the cells linked in the layout. Rank 5 falls into row 4, so the cells
    // show 6, 6, 6 and 2. Fewer than four linked cells make at() throw.
    for (const double amount : {award.D3, award.D2, award.D4, award.D1}) itemRankRewards.at(cell++)->SetNum(amount);

    // An earlier showing may have been closed halfway.
    Tweens::Kill(imgMask->GetNode());
    Tweens::Kill(*trsRewardGroup);
    trsTarget->SetActive(false);
    trsRewardGroup->SetScale(0);
    imgMask->SetRadius(kWideRadius);
    imgMask->SetActive(true);
    // The gift is held by a Ref and tested after the delay, because its row may be gone by then;
    // the mask then stays wide.
    TweenExt::DoDelay(imgMask->GetNode(), kFocusDelay).OnComplete([this, gift = Ref(target.GetNode())] {
        if (gift) FocusOn(*gift);
    });
}

void UIRankRewaedTips::FocusOn(const Node& target) {
    Node& mask = imgMask->GetNode();
    const Vec2 centre = target.WorldRect().Centre();
    imgMask->SetCenter(mask.WorldToLocal(centre));
    const auto narrow = [this](float radius) { imgMask->SetRadius(radius); };
    // The end radius follows the gift's scale: at a scale of 1.5 the mask narrows from 2000 to
    // 120.
    Tweens::Value(mask, imgMask->Radius(), target.Scale().x * kFocusRadius, kFocusTime, narrow)
        .SetEase(Ease::Linear)
        .OnComplete([this, centre] {
            trsTarget->SetPosition(centre);
            trsTarget->SetActive(true);
            Tweens::Scale(*trsRewardGroup, 1, kUnfoldTime).SetEase(Ease::OutBack);
        });
}

}  // namespace tilewyrm
