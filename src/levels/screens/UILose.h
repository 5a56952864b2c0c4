#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class ItemDrags;
class Text;

/// Shown when the tray is full: sells a revive, or ends the level. While it is held, it fades to show the board.
class UILose final : public UIBase {
public:
    void Refresh() override;
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    /// Play On and Give Up.
    void UseYes();
    static void UseNo();

    void OnPointerDown();
    void OnPointerUp();
    Routine OnPress();

    Text* txtSpace = nullptr;
    Button* btnPlayOn = nullptr;
    Text* txtGoldFor = nullptr;
    Text* txtPlayOn = nullptr;
    Button* btnGiveUp = nullptr;
    Text* txtGiveUp = nullptr;
    ItemDrags* itemDrags = nullptr;

    /// The price of a revive, as shown and as charged.
    int resurrectionCoin = 60;
    Timer hold;
};

}  // namespace tilewyrm
