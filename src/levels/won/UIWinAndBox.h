#pragma once

#include "engine/tween/Ease.h"
#include "levels/won/WonScreen.h"

namespace tilewyrm {

class ChestAnimator;
class Image;
class Slider;

/// Closes a won level. It settles the level as it opens, then shows the fixed reward, fills the bar, opens the level's
/// chest if there is one, and offers Home and Continue.
class UIWinAndBox final : public WonScreen {
public:
    UIWinAndBox();

    /// Ends the chest stage and shows the buttons. With `isbool` the chest's prize is put away too.
    void ShowIamge(bool isbool);
    /// A plainer chest stage, which grants nothing. The game does not use it at present.
    Routine BoxAni2();

    void Refresh() override;
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    bool IsInterstitialDue(Exit) const override;
    void PointHome() override;
    void PointCoutinue() override;
    Action TripleReward() const override;
    /// Reports the fixed reward, which the opening paid, and shows it.
    static void CollectReward();

    // The show, in UIWinAndBoxShow.cpp.

    Routine Celebrate(int passedLevel);
    void FillBar(int progress);
    Routine BoxAni();
    void ShowChestStage();
    void ShowPrize();
    Routine AwaitTap(Vec2 prizeStart, bool putPrizeAway);
    void ShowHome();

    /// Everything but the chest stage.
    Node* empty = nullptr;
    Text* txtTitle = nullptr;
    /// The fixed reward's coins and rations, and their amounts.
    Node* coin1 = nullptr;
    Node* coin2 = nullptr;
    Text* txtRewardNum = nullptr;
    Text* txtRewardNum2 = nullptr;
    Node* progressObj = nullptr;
    Slider* sldRewardProgress = nullptr;
    Text* txtProgress = nullptr;
    Node* boxParent = nullptr;
    ChestAnimator* box = nullptr;
    /// How Continue pops up.
    Curve curve;

    /// The chest stage: its backdrop, the overlay that takes the tap, its heading and its two hints.
    Node* bgEff = nullptr;
    Button* boxBG = nullptr;
    Node* bt2 = nullptr;
    Text* txtTapTips = nullptr;
    Text* tips = nullptr;
    /// The chest's prize, its amount and the glow behind it.
    Image* rewardImage = nullptr;
    Text* txtRewardPropNum = nullptr;
    Node* effbox = nullptr;
    /// Destroyed when the buttons are shown.
    Ref<Node> deTrf;

    /// The chest's reward code and amount.
    std::string rewardID2;
    double rewardID2Num = 0;
};

}  // namespace tilewyrm
