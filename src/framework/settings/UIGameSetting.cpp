/*
 * Shows the player's record as controls and writes each change straight back into it. UIInit first
 * fills the texts and the language list through Refresh, then sets the toggles from the record,
 * and then joins the refresh list. A new language goes through Change, which stores it, reports it
 * and sends out a message so that open screens can show it. Storing a change here does not save
 * it; of these methods, UseOk alone calls for a save.
 */
#include "framework/settings/UIGameSetting.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/settings/Avatars.h"
#include "framework/settings/PlayerName.h"
#include "framework/text/LanguageType.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

// Decides both the label and the action of the last button, so that the two agree: quit with
// UIDeductStamina during a level, feedback with UIFeedback otherwise.
bool IsInLevel() {
    return UIController::Instance().IsLoaded(UIPanelType::UILevel);
}

void OpenOnTop(UIPanelType type) {
    UIController::Instance().LoadPanel(type, UIType::Tips);
}

}  // namespace

void UIGameSetting::OnCreateUI() {
    txtTitle = Bind<Text>("bg/txtTitle");
    btnClose = Bind<Button>("bg/btnClose");
    imgHead = Bind<Image>("bg/bgHead/imgHead");
    txtName = Bind<Text>("bg/txtName");
    btnChangeName = Bind<Button>("bg/btnChangeName");
    toggleSound = Bind<Toggle>("bg/toggleSound");
    toggleMusic = Bind<Toggle>("bg/toggleMusic");
    toggleVibrator = Bind<Toggle>("bg/toggleVibrator");
    btnFeedback = Bind<Button>("bg/btnFeedback");
    txtFeedback = Bind<Text>("bg/btnFeedback/txtFeedback");
    dropDownLanguage = Bind<Dropdown>("bg/dropDownLanguage");
}

void UIGameSetting::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
    btnChangeName->OnClick([] { OpenOnTop(UIPanelType::UIAvatar); });
    btnFeedback->OnClick([] { OpenOnTop(IsInLevel() ? UIPanelType::UIDeductStamina : UIPanelType::UIFeedback); });
    toggleSound->OnValueChanged([](bool on) { Player().audio = on; });
    toggleMusic->OnValueChanged(SwitchMusic);
    toggleVibrator->OnValueChanged([](bool on) { Player().isVibrator = on; });
    dropDownLanguage->OnValueChanged([this](int index) { Change(index); });
}

void UIGameSetting::UIInit() {
    Refresh();
    toggleSound->SetOn(Player().audio);
    toggleMusic->SetOn(Player().music);
    toggleVibrator->SetOn(Player().isVibrator);
    JoinRefreshList(UIPanelType::UIGameSetting);
}

void UIGameSetting::Refresh() {
    UpdateDropDownItem();
    txtTitle->SetText(Utility::GetLanguage(TextId::kSetting));
    txtFeedback->SetText(Utility::GetLanguage(IsInLevel() ? TextId::kQuit : TextId::kFeedback));
    txtName->SetText(OneLineName(Player().name));
    imgHead->SetSprite(AvatarSprite(Player().icon));
}

void UIGameSetting::Change(int index) {
    // The new language has to be in the record before the message goes out, because screens that
    // redraw on it read their texts by curLanguage.
    Player().curLanguage = index;
    // The list position doubles as the DomainAbbreviation value, so position 1 is reported as
    // "TW". An index outside that enum makes NameOf throw.
    const std::string language(NameOf(static_cast<DomainAbbreviation>(index)));
    OrbenoSDK::OrbenoApp::CustomEvent(SDKCustomEventName::Language, language);
    EventManager::SendMsg();
}

void UIGameSetting::UpdateDropDownItem() {
    AddOptions();
    dropDownLanguage->SetOptions(list_tempOptions);
    // The options must be in place before one is selected. A notifying setter would run Change on
    // every refresh, reporting the language and sending the message again.
    dropDownLanguage->SetValueWithoutNotify(Player().curLanguage);
}

void UIGameSetting::AddOptions() {
    // Refresh comes here each time, so without this the list would grow by three names per
    // refresh.
    list_tempOptions.clear();
    for (int i = 0; i < kTextLanguageCount; ++i) {
        // The name rows follow DomainAbbreviation order, which is what lets a list position serve
        // as curLanguage.
        list_tempOptions.push_back(Utility::GetLanguage(TextId::kFirstLanguageName + i));
    }
}

void UIGameSetting::UseOpen() {
    SwitchMusic(true);
}

void UIGameSetting::UseOff() {
    SwitchMusic(false);
}

void UIGameSetting::UseDropDownBox() {
    PlaySound(MusicAudio::BtnCommon);
}

void UIGameSetting::UseOk() {
    PlaySound(MusicAudio::BtnCommon);
    GameManager::instance().SavaData();
    EventManager::SendMsg();
}

}  // namespace tilewyrm
