/*
 * Reports a failed match and offers two ways out. Close dismisses only this dialog and leaves the
 * matching panel, whose back button UIMatching shows on failure, while OK hands DoCloseUI a
 * callback that removes that panel as well.
 */
#include "arena/match/UIMatchFaild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

void UIMatchFaild::OnCreateUI() {
    txtTitle = Bind<Text>("BG/txtTitle");
    btnClose = Bind<Button>("BG/btnClose");
    txtTips = Bind<Text>("BG/txtTips");
    btnOk = Bind<Button>("BG/btnOk");
    txtOk = Bind<Text>("BG/btnOk/txtOk");
}

void UIMatchFaild::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
    btnOk->OnClick([this] { DoCloseUI([] { UIController::Instance().RemovePanel(UIPanelType::UIMatching); }); });
}

void UIMatchFaild::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(TextId::kMatchingFailed));
    txtTips->SetText(Utility::GetLanguage(TextId::kDisconnectedRetry));
    txtOk->SetText(Utility::GetLanguage(TextId::kOk));
}

}  // namespace tilewyrm
