#pragma once

#include "framework/panels/UIBase.h"
#include "framework/rules/RewardRows.h"

namespace tilewyrm {

class Button;

/// Pays the player's rank on last week's arena board, whichever of its buttons is tapped.
class UILastReward final : public UIBase {
public:
    /// Opens the panel for a rank, counted from 1.
    static void Open(int rank);

    void SetData(int rank);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;

    void Claim();

    /// Null once it has been paid.
    const Class_rankingawards* class_Rankingawards = nullptr;
    Button* btnClose = nullptr;
    Button* btnClaim = nullptr;
};

}  // namespace tilewyrm
