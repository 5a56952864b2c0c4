/*
 * Finds the dialog's widgets by their paths in OnCreateUI, which must run before OnOpenUI attaches
 * the close handler; the gold and ad buttons get no handler here.
 */
#include "shop/extras/UIPurchase.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tilewyrm {

void UIPurchase::OnCreateUI() {
    const Node* buttons = Bind<Node>("BG/Bluebg/Btn");
    btnClose = buttons->Bind<Button>("btnClose");
    btnGold = buttons->Bind<Button>("btnGold");
    txtGoldCount = buttons->Bind<Text>("btnGold/GoldImage/txtGoldCount");
    btnAD = buttons->Bind<Button>("btnAD");
    txtADCount = buttons->Bind<Text>("btnAD/ADImage/txtADCount");
}

void UIPurchase::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
}

}  // namespace tilewyrm
