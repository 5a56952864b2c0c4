#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// Says that no match could be made. OK also leaves the matching screen.
class UIMatchFaild final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override { Refresh(); }

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    Text* txtTips = nullptr;
    Button* btnOk = nullptr;
    Text* txtOk = nullptr;
};

}  // namespace tilewyrm
