#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// Asks before a running level is left, since leaving forfeits the life it cost.
class UIDeductStamina final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    Text* txtTips = nullptr;
    Button* btnQuit = nullptr;
    Text* txtQuit = nullptr;
};

}  // namespace tilewyrm
