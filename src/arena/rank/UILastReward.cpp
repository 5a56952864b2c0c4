/*
 * Holds the award for one rank until a tap pays it. Open creates the panel and passes the rank to
 * SetData; both buttons then run Claim, which pays, shows the reward and closes.
 */
#include "arena/rank/UILastReward.h"

#include "arena/rank/rankingawards.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {

void UILastReward::Open(int rank) {
    UIController::Instance().OpenPanel<UILastReward>(UIPanelType::UILastReward, UIType::Tips).SetData(rank);
}

void UILastReward::SetData(int rank) {
    // Only the address is kept, so the row that AwardForRank refers to must outlive the panel.
    class_Rankingawards = &AwardForRank(rank);
}

void UILastReward::OnCreateUI() {
    btnClose = Bind<Button>("bg/Btn/btnClose");
    btnClaim = Bind<Button>("bg/Btn/btnClaim");
}

void UILastReward::OnOpenUI() {
    for (Button* button : {btnClose, btnClaim}) button->OnClick([this] { Claim(); });
}

void UILastReward::Claim() {
    // The pointer is cleared before paying, so a second tap finds null and merely closes.
    if (const Class_rankingawards* award = std::exchange(class_Rankingawards, nullptr)) {
        GameManager::instance().ClaimWeeklyPrize(RewardOf(*award));
        auto& ui = UIController::Instance();
        ui.OpenPanel<UIReceiveRewards>(UIPanelType::UIReceiveRewards, UIType::Tips).SetInfo(*award, "");
    }
    DoCloseUI();
}

}  // namespace tilewyrm
