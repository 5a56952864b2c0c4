/*
 * Stands between the wish to battle and the matching screen. OnCreateUI finds the widgets,
 * OnOpenUI attaches the taps, and Refresh writes the texts and the count from the player's record.
 * Nothing is spent here: Yes only reads PKCount and leads either to matching or to the offer of
 * more battles.
 */
#include "arena/match/UIBattleTips.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

void OfferMoreBattles() {
    UIController::Instance().LoadPanel(UIPanelType::UIMoreBattles, UIType::Pop);
}

}  // namespace

void UIBattleTips::OnCreateUI() {
    txtTitle = Bind<Text>("BG/txtTitle");
    btnClose = Bind<Button>("BG/btnClose");
    txtTips = Bind<Text>("BG/txtTips");
    txtRemain = Bind<Text>("BG/txtRemain");
    btnAddRemain = Bind<Button>("BG/txtRemain/btnAddRemain");
    btnNO = Bind<Button>("BG/btnNO");
    txtNo = Bind<Text>("BG/btnNO/txtNo");
    btnYes = Bind<Button>("BG/btnYes");
    txtYes = Bind<Text>("BG/btnYes/txtYes");
}

void UIBattleTips::OnOpenUI() {
    for (Button* decline : {btnClose, btnNO}) decline->OnClick([this] { DoCloseUI(); });
    btnAddRemain->OnClick(OfferMoreBattles);
    btnYes->OnClick([this] {
        // PKCount is read at the tap, not when the panel opened, so a battle bought in between
        // counts. Without one, this dialog is not closed.
        if (Player().PKCount <= 0) {
            OfferMoreBattles();
            return;
        }
        DoCloseUI([] { UIController::Instance().LoadPanel(UIPanelType::UIMatching, UIType::Main); });
    });
}

void UIBattleTips::Refresh() {
    const int remaining = Player().PKCount;
    txtTitle->SetText(Utility::GetLanguage(TextId::kBattle));
    txtTips->SetText(Utility::GetLanguage(TextId::kJoinBattle));
    txtRemain->SetText(fmt::format("{}:{}/{}", Utility::GetLanguage(TextId::kRemain), remaining, kFreeBattles));
    // A count at or above the free allowance hides the button.
    btnAddRemain->SetActive(remaining < kFreeBattles);
    txtYes->SetText(Utility::GetLanguage(TextId::kYes));
    txtNo->SetText(Utility::GetLanguage(TextId::kNo));
}

}  // namespace tilewyrm
