/*
 * Asks the player for one message and then hands control on. Both buttons end in Leave, which
 * closes the screen and runs the follow-up given through SetInfo. Submitting also sends the typed
 * text as the analytics event "comment".
 */
#include "framework/settings/UIFeedback.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/panels/GameOpenAnimator.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {

void UIFeedback::OnCreateUI() {
    txtTitle = Bind<Text>("bg/txtTitle");
    btnClose = Bind<Button>("bg/btnClose");
    inputFeedback = Bind<InputField>("bg/inputFeedback");
    btnSubmit = Bind<Button>("bg/btnSubmit");
    txtSubmit = Bind<Text>("bg/btnSubmit/txtSubmit");
}

void UIFeedback::OnOpenUI() {
    GameOpenAnimator::Open(*Bind<Image>("."));
    btnClose->OnClick([this] { Leave(); });
    btnSubmit->OnClick([this] { Submit(); });
}

void UIFeedback::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UIFeedback);
}

void UIFeedback::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(TextId::kRatingFeedback));
    txtSubmit->SetText(Utility::GetLanguage(TextId::kRatingSubmit));
}

void UIFeedback::Leave() {
    PlaySound(MusicAudio::BtnCommon);
    DoCloseUI();
    // Emptying callBack before the call limits each SetInfo to one run, and a follow-up that calls
    // SetInfo again keeps its new action.
    if (const Action followUp = std::exchange(callBack, {})) followUp();
}

void UIFeedback::Submit() {
    // A second click while the screen is closing would otherwise send the message twice.
    if (IsClosing()) return;
    Leave();
    OrbenoSDK::OrbenoApp::CustomEvent("comment", inputFeedback->GetText());
}

}  // namespace tilewyrm
