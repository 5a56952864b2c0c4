#include "arena/result/BattleResultScreen.h"

#include <fmt/format.h>

#include "arena/rank/BoardEntry.h"
#include "arena/rank/ScoreUpload.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "server/Network.h"
#include "shop/ads/ShowAdsEvent.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;

constexpr int kAdMultiple = 3;

/// Posts the point total and the present dragon on this week's arena board.
void UploadScore() {
    const std::string dragon = BoardEntry::AttributeText(Player().AttributesNums);
    PrepareScoreUpload([dragon](int64_t weekEnd) {
        Network& network = Network::instance();
        Log::Info("准备上传排行榜数据" + network.userdata.uid);
        network.UploadPM(OrbenoFW::PMType::pk, Player().pkScore, weekEnd, Player().name, dragon, {});
    });
}

/// Pays `shares` of the battle's reward.
void Pay(const BattleOutcome& outcome, int shares) {
    AddUpTo(Player().coin, outcome.coin * shares, kMostTotal);
    AddUpTo(Player().pkScore, outcome.pkScore * shares, kMostTotal);
}

/// Ends the battle, whose single reward the opening of the screen has paid, with the rest of `multiple`.
void Settle(const BattleOutcome& outcome, int multiple) {
    Pay(outcome, multiple - 1);
    UploadScore();
    GameManager::instance().SavaData();

    auto& ui = UIController::Instance();
    if (outcome.isVictory) ui.LoadPanel(UIPanelType::UIMain, UIType::Main);
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    ui.RemovePanel(UIPanelType::UIBattle);
}

}  // namespace

void BattleResultScreen::OnCreateUI() {
    txtTitle = Bind<Text>("BG/txtTitle");
    btnClose = Bind<Button>("BG/btnClose");
    txtRewardNum1 = Bind<Text>("BG/trsRewardGrid/imgIcon1/txtRewardNum1");
    txtRewardNum2 = Bind<Text>("BG/trsRewardGrid/imgIcon2/txtRewardNum2");
    btnClaim = Bind<Button>("BG/btnClaim");
    txtClaim = Bind<Text>("BG/btnClaim/txtClaim");
    btnNoThanks = Bind<Button>("BG/txtNoThanks");
    txtNoThanks = Bind<Text>("BG/txtNoThanks");
}

void BattleResultScreen::OnOpenUI() {
    PayAfterAd(*btnClose, ShowAdsEvent::InstanceAds, SDKCustomEventName::BattleFaildeIntAd, 1);
    PayAfterAd(*btnClaim, ShowAdsEvent::ShowReward, SDKCustomEventName::Newbee_4A_YesAds, kAdMultiple);
    PayAfterAd(*btnNoThanks, ShowAdsEvent::InstanceAds, SDKCustomEventName::Newbee_4B_NoAds, 1);
    txtRewardNum1->SetText(fmt::format("X{}", outcome.pkScore));
    txtRewardNum2->SetText(fmt::format("X{}", outcome.coin));
}

// Each opening shows a battle that has just ended, and pays it at once: the save that holds the battle spent holds its
// pay too, whenever the game ends after it.
void BattleResultScreen::UIInit() {
    paid = std::make_shared<bool>(false);
    Pay(outcome, 1);
    if (outcome.isVictory) Player().isFinishGuide = true;
    GameManager::instance().SavaData();
    Refresh();
}

void BattleResultScreen::Refresh() {
    txtTitle->SetText(Utility::GetLanguage(outcome.titleId));
    txtClaim->SetText(fmt::format("{}X{}", Utility::GetLanguage(TextId::kClaim), kAdMultiple));
    txtNoThanks->SetText(Utility::GetLanguage(TextId::kNoThanks));
}

// The buttons stay live while an ad is pending, since an ad that is left early never reports.
void BattleResultScreen::PayAfterAd(Button& button, ShowAd show, const char* placement, int multiple) {
    button.OnClick([this, show, placement, multiple] {
        if (!*paid) show(placement, placement, Payment(multiple));
    });
}

Action BattleResultScreen::Payment(int multiple) {
    return [screen = Ref(this), paid = paid, outcome = outcome, multiple] {
        if (std::exchange(*paid, true)) return;
        Settle(outcome, multiple);
        if (screen) screen->DoCloseUI();
    };
}

}  // namespace tilewyrm
