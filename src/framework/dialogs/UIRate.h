#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class Text;

/// Asks once for a rating, over the won screen. Five stars lead to the store's review prompt, fewer to the feedback
/// screen.
class UIRate final : public UIBase {
public:
    void Refresh() override;

    /// Lights this many stars. No answer can be sent with none.
    void GetStars(int index);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void Answer();

    Text* txtTitle = nullptr;
    Text* txtTips = nullptr;
    std::vector<Button*> btnStars;
    std::vector<Image*> imgStars;
    Button* btnOK = nullptr;
    Text* txtOk = nullptr;
    int num = 0;
};

}  // namespace tilewyrm
