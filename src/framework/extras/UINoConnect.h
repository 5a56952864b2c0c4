#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// Says that the connection is lost. Its one button closes it.
class UINoConnect final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    Text* txtTitle = nullptr;
    Text* txtTips = nullptr;
    Button* btnRetry = nullptr;
    Text* txtRetry = nullptr;
};

}  // namespace tilewyrm
