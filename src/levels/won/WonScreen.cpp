/*
 * Runs the end of a won level: the reward is settled first, and a button then leads home or to the
 * next level. Both buttons meet in `Leave`, which lets one exit through and may put an
 * interstitial ad before it; the subclass decides when an ad is due and where each exit leads.
 * Analytics depend on the order, because settling moves the player's current level on by one.
 */
#include "levels/won/WonScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/Lives.h"
#include "framework/util/Utility.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/WinRules.h"
#include "levels/screens/UILevel.h"
#include "sdk/OrbenoApp.h"
#include "shop/ads/ShowAdsEvent.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kTitleDelay = 0.1f;

// Levels count from 1 and the array from 0, so level 1 reads `events[0]`. A level outside the
// array, or one with a null entry, is skipped silently.
void Report(const WinFunnel::ByLevel& events, int passedLevel, const std::string& value = "1") {
    if (passedLevel < 1 || passedLevel > std::ssize(events)) return;
    if (const char* event = events[passedLevel - 1]) OrbenoApp::CustomEvent(event, value);
}

// Valid only after `Settle`: once level 3 is won and settled, `curLevel` is 4 and this gives 3.
int SettledLevel() {
    return Player().curLevel - 1;
}

// Without a cloud copy the player counts as not having bought, so ads may be shown.
bool HasBoughtAdsAway() {
    const auto& cloudCopy = GameManager::instance().user_NetWorkPlayData;
    return cloudCopy && cloudCopy->isVip;
}

}  // namespace

void WonScreen::BindButtons(const std::string& parent) {
    btnHome = Bind<Button>(parent + "/btnHome");
    txtHome = Bind<Text>(parent + "/btnHome/txtHome");
    btnContinue = Bind<Button>(parent + "/btnContinue");
    txtContinue = Bind<Text>(parent + "/btnContinue/txtContinue");
    btnContinue->SetActive(false);
}

void WonScreen::OnOpenUI() {
    btnHome->OnClick([this] { UseToHome(false); });
    btnContinue->OnClick([this] { UseContinuebtn(); });
}

void WonScreen::Refresh() {
    txtHome->SetText(Utility::GetLanguage(TextId::kHome));
    txtContinue->SetText(Utility::GetLanguage(TextId::kContinue));
}

void WonScreen::ReportLevelPassed() {
    OrbenoApp::LevelEvent(std::to_string(Player().curLevel), OrbenoSDK::EventValue::PASS);
}

void WonScreen::ReportFirstWins() const {
    Report(funnel.passed, Player().curLevel, fmt::format("{}", LevelCtroller::Instance().useTime));
    Report(funnel.rewarded, Player().curLevel);
}

void WonScreen::ReportClaim() const {
    Report(funnel.claimed, SettledLevel());
}

void WonScreen::Settle(const Reward& prize) {
    SettleWin(Player(), prize, GameManager::instance().ServerNow());
    // These two counters take the fixed reward only; `prize` goes to `SettleWin` alone.
    LevelCtroller::addCoin() += kWinReward.coins;
    LevelCtroller::addRations() += kWinReward.rations;
    LevelCtroller::Instance().timeBool = false;
    SaveLocally();
}

void WonScreen::UseToHome(bool) {
    if (leaving) return;
    Report(funnel.wentHome, SettledLevel());
    Leave(Exit::Home);
}

void WonScreen::UseContinuebtn() {
    if (leaving) return;
    // The `leaving` check above comes first so that a second tap cannot spend another life. With
    // no life to spend, the exit is reported as going home, not as going on.
    if (!SpendLife(Player(), GameManager::instance().ServerNow())) {
        UseToHome(false);
        return;
    }
    Report(funnel.wentOn, SettledLevel());
    Leave(Exit::Continue);
}

void WonScreen::Leave(Exit exit) {
    leaving = true;
    PlaySound(MusicAudio::BtnCommon);
    // The flag is shared, so copies of this callback still let only one call through:
    // `std::exchange` returns false the first time and true from then on.
    const auto go = [screen = Ref(this), exit, paid = std::make_shared<bool>(false)] {
        if (std::exchange(*paid, true)) return;  // An ad may report its end twice.
        if (!screen) {
            // The screen was removed while the ad ran. It paid the win as it opened.
            return;
        }
        if (exit == Exit::Home) {
            screen->PointHome();
        } else {
            screen->PointCoutinue();
        }
    };
    if (IsInterstitialDue(exit) && !HasBoughtAdsAway()) {
        LevelCtroller::UseInterstitalAds(go);
    } else {
        // With no ad to show, the exit happens within this call.
        go();
    }
}

void WonScreen::StartNextLevel() {
    auto& ui = UIController::Instance();
    // The method is static and touches no member, so it can carry on after the screen is gone.
    ui.RemovePanel(UIPanelType::UIWinAndBox);
    LevelCtroller::Instance().timeBool = true;
    if (auto* level = ui.GetUI<UILevel>(UIPanelType::UILevel)) {
        level->Init();
    } else {
        ui.LoadPanel(UIPanelType::UILevel, UIType::Main);
    }
}

void WonScreen::UseAsd() {
    PlaySound(MusicAudio::BtnCommon);
    // `TripleReward` is called now, while the screen exists; the callback keeps its result and not
    // `this`.
    ShowAdsEvent::ShowReward("Triple", "TriplePlay", [grant = TripleReward()] {
        const RewardListing curDic{{"coin", std::to_string(kTripleCoins)}, {"cloth2", std::to_string(kTripleClothing)}};
        auto& ui = UIController::Instance();
        ui.OpenPanel<UIReceiveRewards>(UIPanelType::UIReceiveRewards, UIType::Tips).SetInfo(curDic);
        grant();
    });
}

void WonScreen::ChangeScal(Node& trf) {
    // Grows to 1.5 times in 0.1 s and then returns to 1 in another 0.1 s.
    Tweens::Scale(trf, kPulseScale, kPulseSeconds).OnComplete([&trf] { Tweens::Scale(trf, 1, kPulseSeconds); });
}

void WonScreen::BoxDress() {
    PlaySound(MusicAudio::BtnCommon);
}

Routine WonScreen::TitleRewaed() {
    co_await Wait(kTitleDelay);
}

}  // namespace tilewyrm
