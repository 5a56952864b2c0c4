#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// Asks before a match, shows how many battles are left today, and leads to buying more.
class UIBattleTips final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override { Refresh(); }

    Text* txtTitle = nullptr;
    Text* txtTips = nullptr;
    Text* txtRemain = nullptr;
    Text* txtNo = nullptr;
    Text* txtYes = nullptr;
    Button* btnClose = nullptr;
    Button* btnAddRemain = nullptr;
    Button* btnNO = nullptr;
    Button* btnYes = nullptr;
};

}  // namespace tilewyrm
