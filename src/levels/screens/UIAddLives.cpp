/*
 * Shows the dialog that sells a life and keeps its two countdowns running. Both buttons end in a
 * LifeOffer, which Announce turns into a toast and, if a life was granted, an event that the
 * record has changed. The rules themselves lie in LifeOffer; this code shows them and runs the ad
 * between the check and the grant.
 */
#include "levels/screens/UIAddLives.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "shop/ads/ShowAdsEvent.h"

namespace tilewyrm {
namespace {

int ToastOf(LifeOffer outcome) {
    switch (outcome) {
        case LifeOffer::LivesFull: return TextId::kMaximumEnergy;
        case LifeOffer::TooFewCoins: return TextId::kLackOfCoins;
        case LifeOffer::NoAdsLeft: return TextId::kInsufficientTimes;
        // Leaves the switch for the success text below.
        case LifeOffer::Granted: break;
    }
    return TextId::kPurchaseSucceeded;
}

void Announce(LifeOffer outcome) {
    Toast(ToastOf(outcome));
    // The other outcomes leave the record as it was, so there is no change to report.
    if (outcome == LifeOffer::Granted) EventManager::DispatchEvent(EventName::OnPlayerDataChange);
}

}  // namespace

void UIAddLives::OnCreateUI() {
    txtMore = Bind<Text>("BG/txtMore");
    txtHealth = Bind<Text>("BG/lightning/txtHealth");
    txtRefill = Bind<Text>("BG/lightning/txtRefill");
    btnClose = Bind<Button>("BG/Btn/btnClose");
    btnGold = Bind<Button>("BG/Btn/btnGold");
    txtGoldCount = Bind<Text>("BG/Btn/btnGold/GoldImage/txtGoldCount");
    btnAD = Bind<Button>("BG/Btn/btnAD");
    txtADCount = Bind<Text>("BG/Btn/btnAD/ADImage/txtADCount");
}

void UIAddLives::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
    btnGold->OnClick([this] { Announce(BuyLife(Player(), coinCost)); });
    btnAD->OnClick([this] { WatchAd(); });
}

void UIAddLives::Refresh() {
    txtMore->SetText(Utility::GetLanguage(TextId::kMoreLives));
    txtGoldCount->SetNumber(coinCost);
    txtADCount->SetText(fmt::format("x{}", Player().lookAdsToPhysical));
    btnAD->SetInteractable(Player().lookAdsToPhysical > 0);
    ShowCountdown();
}

// Runs on every Update as well as from Refresh, so it sets just the two texts that change with
// time.
void UIAddLives::ShowCountdown() {
    const double seconds = Player().RemainingTime;
    txtHealth->SetText(NextLifeText(seconds));
    txtRefill->SetText(FullRefillText(seconds) + " " + Utility::GetLanguage(TextId::kRefillAll));
}

void UIAddLives::WatchAd() {
    // Checked before the ad starts, so that nobody watches one that cannot pay.
    if (const LifeOffer outcome = CheckLifeAd(Player()); outcome != LifeOffer::Granted) {
        Announce(outcome);
        return;
    }

    const std::string placement = SDKCustomEventName::MorePhysicalIntAd;
    // The dialog may be closed by the time the ad ends. The life is paid all the same, since
    // Announce and GrantLifeAd do not need the dialog, and only the refresh depends on it.
    // GrantLifeAd decides anew, as lives may have come back meanwhile.
    ShowAdsEvent::ShowReward(placement, placement, [dialog = Ref(this)] {
        Announce(GrantLifeAd(Player()));
        if (dialog) dialog->Refresh();
    });
}

}  // namespace tilewyrm
