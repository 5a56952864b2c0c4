#pragma once

#include "levels/won/WonScreen.h"

namespace tilewyrm {

/// The older won screen, without chest, leaderboard or rating. It answers to `UIPanelType::UIWinAndBox`.
class UILevelPass final : public WonScreen {
public:
    UILevelPass();

    /// Builds the screen on the tips canvas in place of the live one.
    static void Open();

    /// Shows the button that leads on.
    void ShowIamge(bool);
    /// Asks for the server's time and does nothing with it.
    static void PmRank();

    void Refresh() override;
    /// Key: `showButtonsAt`, the seconds into the layout's animation at which it calls `ShowIamge`.
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    bool IsInterstitialDue(Exit exit) const override;
    void PointHome() override;
    void PointCoutinue() override;
    Action TripleReward() const override;

    Text* txtRewardItem1 = nullptr;
    Text* txtRewardItem2 = nullptr;
    float showButtonsAt = 0;
};

}  // namespace tilewyrm
