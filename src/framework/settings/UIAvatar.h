#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class InputField;
class Text;

/// The profile: a choice of avatars, and a new name that the game server has to accept.
class UIAvatar final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void Pick(int index);
    void Confirm();

    Button* btnClose = nullptr;
    std::vector<Button*> btnIcons;
    std::vector<Image*> imgSelects;
    Image* imgHead = nullptr;
    Text* txtName = nullptr;
    InputField* inputName = nullptr;
    Button* btnOk = nullptr;
};

}  // namespace tilewyrm
