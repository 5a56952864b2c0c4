#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// A small dialog that offers something for gold or for an ad. It has nothing to sell, so it can only be closed.
class UIPurchase final : public UIBase {
private:
    void OnCreateUI() override;
    void OnOpenUI() override;

    Button* btnClose = nullptr;
    Button* btnGold = nullptr;
    Text* txtGoldCount = nullptr;
    Button* btnAD = nullptr;
    Text* txtADCount = nullptr;
};

}  // namespace tilewyrm
