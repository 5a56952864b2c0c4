#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Dropdown;
class Image;
class Text;
class Toggle;

/// The settings: sound, music, vibration, language and the way to the profile. Its last button asks for feedback, or
/// during a level offers to leave it. Changes wait in the record for the next save.
class UIGameSetting final : public UIBase {
public:
    void Refresh() override;

    /// Switches to the language at this place in the list.
    void Change(int index);
    /// Lists the languages and shows the player's, without choosing it again.
    void UpdateDropDownItem();
    void AddOptions();

    void UseOpen();
    void UseOff();

    // For controls that the present layout does not have.
    void UseDropDownBox();
    void UseOk();
    void LanagueInit() {}
    void OnLanguageChange() { AddOptions(); }

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    Image* imgHead = nullptr;
    Text* txtName = nullptr;
    Button* btnChangeName = nullptr;
    Toggle* toggleSound = nullptr;
    Toggle* toggleMusic = nullptr;
    Toggle* toggleVibrator = nullptr;
    Button* btnFeedback = nullptr;
    Text* txtFeedback = nullptr;
    Dropdown* dropDownLanguage = nullptr;
    std::vector<std::string> list_tempOptions;
};

}  // namespace tilewyrm
