/*
 * Shows the question whether to leave the level and lets the player choose: the close button only
 * shuts the dialog, while the quit button calls ReturnToHub. The dialog does not itself touch the
 * player's lives.
 */
#include "levels/screens/UIDeductStamina.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

void UIDeductStamina::OnCreateUI() {
    txtTitle = Bind<Text>("BG/txtTitle");
    btnClose = Bind<Button>("BG/btnClose");
    txtTips = Bind<Text>("BG/txtTips");
    btnQuit = Bind<Button>("BG/btnQuit");
    txtQuit = Bind<Text>("BG/btnQuit/txtQuit");
}

void UIDeductStamina::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UIDeductStamina);
}

void UIDeductStamina::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
    btnQuit->OnClick(ReturnToHub);
}

// Sets all texts afresh, so it can be called again at any time once the nodes are bound.
void UIDeductStamina::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(TextId::kAreYouSure));
    txtTips->SetText(Utility::GetLanguage(TextId::kYouWillLoseLife));
    txtQuit->SetText(Utility::GetLanguage(TextId::kQuit));
}

}  // namespace tilewyrm
