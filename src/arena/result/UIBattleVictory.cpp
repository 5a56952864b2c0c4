/*
 * Extends the shared result screen with an OK button, which replaces the claim and no-thanks
 * buttons while the tutorial is unfinished. The tutorial flag has to be read before the base
 * UIInit, which sets it.
 */
#include "arena/result/UIBattleVictory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/record/DataManager.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

UIBattleVictory::UIBattleVictory()
    : BattleResultScreen({.titleId = TextId::kSuccess, .coin = 40, .pkScore = 20, .isVictory = true}) {}

void UIBattleVictory::OnCreateUI() {
    BattleResultScreen::OnCreateUI();
    btnOK = Bind<Button>("BG/btnOK");
    txtOk = Bind<Text>("BG/btnOK/txtOk");
}

void UIBattleVictory::OnOpenUI() {
    BattleResultScreen::OnOpenUI();
    // Opening has already paid the single reward, so a multiple of 1 adds 0 shares and just
    // settles the battle.
    btnOK->OnClick([this] { GetReward(1); });
}

void UIBattleVictory::UIInit() {
    // The opening finishes the tutorial, whose last battle this was.
    const bool inTutorial = !Player().isFinishGuide;
    BattleResultScreen::UIInit();
    btnClaim->SetActive(!inTutorial);
    btnNoThanks->SetActive(!inTutorial);
    btnOK->SetActive(inTutorial);
}

// The base UIInit calls this override, so txtOk must be bound by then.
void UIBattleVictory::Refresh() {
    BattleResultScreen::Refresh();
    txtOk->SetText(Utility::GetLanguage(TextId::kOk));
}

}  // namespace tilewyrm
