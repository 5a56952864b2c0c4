#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class InputField;
class Text;

/// Takes a message from the player and sends it as an analytics event.
class UIFeedback final : public UIBase {
public:
    void Refresh() override;

    /// Sets what follows when this opening ends, with a message or without.
    void SetInfo(Action followUp) { callBack = std::move(followUp); }

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void Leave();
    void Submit();

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    InputField* inputFeedback = nullptr;
    Button* btnSubmit = nullptr;
    Text* txtSubmit = nullptr;
    Action callBack;
};

}  // namespace tilewyrm
