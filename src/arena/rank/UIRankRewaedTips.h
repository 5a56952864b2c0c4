#pragma once

#include <vector>

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class ItemRankReward;
class Spotlight;

/// Closes a spotlight on the tapped gift of a leaderboard row, and shows beside it what that rank earns.
class UIRankRewaedTips final : public UIBase {
public:
    void SetData(int rank, const Image& target);

    /// Key: `itemRankRewards`, the cells for hints, undos, shuffles and hours of unlimited lives.
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void FocusOn(const Node& target);

    Spotlight* imgMask = nullptr;
    Button* btnClose = nullptr;
    Node* trsTarget = nullptr;
    Node* trsRewardGroup = nullptr;
    std::vector<ItemRankReward*> itemRankRewards;
};

}  // namespace tilewyrm
