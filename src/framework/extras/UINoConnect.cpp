#include "framework/extras/UINoConnect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

void UINoConnect::OnCreateUI() {
    txtTitle = Bind<Text>("bg/txtTitle");
    txtTips = Bind<Text>("bg/txtTips");
    btnRetry = Bind<Button>("bg/btnRetry");
    txtRetry = Bind<Text>("bg/btnRetry/txtRetry");
}

void UINoConnect::OnOpenUI() {
    btnRetry->OnClick([this] { DoCloseUI(); });
}

void UINoConnect::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UINoConnect);
}

void UINoConnect::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(TextId::kDisconnected));
    txtTips->SetText(Utility::GetLanguage(TextId::kLostConnection));
    txtRetry->SetText(Utility::GetLanguage(TextId::kRetry));
}

}  // namespace tilewyrm
