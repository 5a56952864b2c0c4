/*
 * Runs the rating dialog from the star buttons to the answer. GetStars keeps the lit stars, the
 * submit button and the stored rating in step, and Answer reads that rating to choose between the
 * review prompt and the feedback screen. The record is marked and saved before the dialog is
 * removed.
 */
#include "framework/dialogs/UIRate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/settings/UIFeedback.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

constexpr int kBestRating = 5;

// Puts the level in place of the mark, so "x%l" at level 12 would become "x12". The event name
// must contain the mark, because replace throws when find returns npos.
std::string RateEventName(int level) {
    constexpr std::string_view kLevelMark = "%l";
    std::string name = SDKCustomEventName::Rate;
    return name.replace(name.find(kLevelMark), kLevelMark.size(), std::to_string(level));
}

void ReturnToWonScreen() {
    UIController::Instance().LoadPanel(UIPanelType::UIWinAndBox, UIType::Pop);
}

}  // namespace

void UIRate::OnCreateUI() {
    txtTitle = Bind<Text>("bg/txtTitle");
    txtTips = Bind<Text>("bg/txtTips");
    btnStars = Bind<Node>("bg/trsStarsGroup")->GetAllInChildren<Button>();
    // Filled in the order of btnStars, so that star i belongs to button i.
    for (const Button* star : btnStars) imgStars.push_back(star->Bind<Image>("imgStar"));
    btnOK = Bind<Button>("bg/btnOK");
    txtOk = Bind<Text>("bg/btnOK/txtOk");
}

void UIRate::OnOpenUI() {
    // Buttons count from 0 and ratings from 1: the third button has i = 2 and gives 3 stars.
    for (int i = 0; i < std::ssize(btnStars); ++i) btnStars[i]->OnClick([this, i] { GetStars(i + 1); });
    btnOK->OnClick([this] { Answer(); });
}

void UIRate::UIInit() {
    // Clears any earlier rating and disables the submit button until a star is tapped.
    GetStars(0);
    Refresh();
}

void UIRate::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(TextId::kRateUs));
    txtTips->SetText(Utility::GetLanguage(TextId::kDoYouLikeGame));
    txtOk->SetText(Utility::GetLanguage(TextId::kRatingSubmit));
}

void UIRate::GetStars(int index) {
    for (int i = 0; i < std::ssize(imgStars); ++i) imgStars[i]->SetActive(i < index);
    btnOK->SetInteractable(index > 0);
    num = index;
}

// The dialog goes at once, so what follows does not wait for a close animation that its removal would cut short.
void UIRate::Answer() {
    auto& ui = UIController::Instance();
    OrbenoApp::CustomEvent(RateEventName(Player().curLevel), std::to_string(num));
    if (num == kBestRating) {
        OrbenoApp::CustomEvent("RateFiveStar", DataManager::instance().chanel);
        OrbenoApp::AppReview();
        ReturnToWonScreen();
    } else {
        // The function is handed over, not called, so this branch does not load the won screen
        // itself.
        ui.OpenPanel<UIFeedback>(UIPanelType::UIFeedback, UIType::Tips).SetInfo(ReturnToWonScreen);
    }
    // Set for any rating, and before the save so that the saved record includes it.
    Player().isAppReviewed = true;
    GameManager::instance().SavaData();
    ui.RemovePanel(UIPanelType::UIRate);
}

}  // namespace tilewyrm
