#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class TweenAnimation;

/// The older settings dialog of a level in play: a music switch, a language list and the way home.
class UILevelSetting final : public UIBase {
public:
    void Refresh() override;
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void SetMusic(bool wanted);
    void ShowMusicSwitch();
    void FillLanguageList();
    void Close();

    Button* close = nullptr;
    /// The two faces of the music switch, each named after what a tap on it does.
    Button* off = nullptr;
    Button* on = nullptr;
    Button* toHome = nullptr;
    Button* ok = nullptr;
    Button* LanagueBtn = nullptr;
    TweenAnimation* doAni = nullptr;
    Image* m_ima = nullptr;
    /// The language list, the template of its entries and their parent.
    Node* LanagueBox = nullptr;
    Node* item = nullptr;
    Node* itemBox = nullptr;
};

}  // namespace tilewyrm
