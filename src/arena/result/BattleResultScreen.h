#pragma once

#include <cstdint>
#include <memory>

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// How a battle ended, and what that pays.
struct BattleOutcome {
    int titleId;
    int64_t coin;
    int64_t pkScore;
    /// A victory also finishes the tutorial, and brings back the hub that the tutorial hid.
    bool isVictory;
};

/// The body of the two result screens. The single reward is paid and saved as the screen opens; the player then
/// takes it as it is, or threefold after an ad. Whichever comes first pays what is left, posts the new score and ends
/// the battle.
class BattleResultScreen : public UIBase {
public:
    /// Does nothing once this battle has been taken.
    void GetReward(int multiple) { Payment(multiple)(); }

    void Refresh() override;

protected:
    explicit BattleResultScreen(const BattleOutcome& outcome) : outcome(outcome) {}

    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    Button* btnClaim = nullptr;
    Button* btnNoThanks = nullptr;

private:
    using ShowAd = void (*)(const std::string& readyName, const std::string& placement, Action then);

    /// Pays for the battle that is shown now, even if it is run when the screen is gone or shows a later one.
    Action Payment(int multiple);
    void PayAfterAd(Button& button, ShowAd show, const char* placement, int multiple);

    const BattleOutcome outcome;
    /// One flag for each battle, shared with the ads that are pending for it.
    std::shared_ptr<bool> paid;

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    Text* txtRewardNum1 = nullptr;
    Text* txtRewardNum2 = nullptr;
    Text* txtClaim = nullptr;
    Text* txtNoThanks = nullptr;
};

}  // namespace tilewyrm
