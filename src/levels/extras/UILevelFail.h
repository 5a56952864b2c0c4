#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class EventTrigger;
class Image;
class Text;

/// The older lost dialog, whose revive gets dearer with each loss of a level.
class UILevelFail final : public UIBase {
public:
    /// Gives the level up and leaves the dialog standing.
    static void CloseUI();

    void Refresh() override;
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    static void UseYes();
    static void UseNo();
    /// Fades the dialog away, so that the player can study the board, or back.
    void Peek(bool atBoard);

    Text* titleText = nullptr;
    Text* noText = nullptr;
    /// The revive's price.
    Text* jiaobiaoText = nullptr;
    Text* yesText = nullptr;
    Button* no = nullptr;
    Button* yes = nullptr;
    Text* tips = nullptr;
    Image* m_bg = nullptr;
    EventTrigger* evetnt = nullptr;
};

}  // namespace tilewyrm
