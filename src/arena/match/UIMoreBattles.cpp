/*
 * Offers an extra battle by two routes that end in CompleteSale. Coins are settled at once by
 * BuyBattle, whose result picks a toast or the sale; an ad grants its battle later, in the reward
 * callback. Refresh shows the price and what is left of each daily allowance.
 */
#include "arena/match/UIMoreBattles.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "shop/ads/ShowAdsEvent.h"
#include "shop/store/Grants.h"

namespace tilewyrm {
namespace {

// The reference can be empty when an ad's reward arrives after the dialog is gone. The purchase is
// completed all the same, and only the closing is skipped.
void CompleteSale(const Ref<UIMoreBattles>& dialog) {
    CompletePurchase();
    if (dialog) dialog->DoCloseUI();
}

}  // namespace

void UIMoreBattles::OnCreateUI() {
    txtMore = Bind<Text>("bg/txtMore");
    btnClose = Bind<Button>("bg/Btn/btnClose");
    btnGold = Bind<Button>("bg/Btn/btnGold");
    txtCount = Bind<Text>("bg/Btn/btnGold/txtCount");
    btnAD = Bind<Button>("bg/Btn/btnAD");
    txtAdsCount = Bind<Text>("bg/Btn/btnAD/txtAdsCount");
}

void UIMoreBattles::OnOpenUI() {
    btnClose->OnClick([this] { DoCloseUI(); });
    btnGold->OnClick([this] { BuyWithCoins(); });
    btnAD->OnClick([this] { BuyWithAd(); });
}

void UIMoreBattles::Refresh() {
    txtMore->SetText(Utility::GetLanguage(TextId::kMoreBattles));
    txtCount->SetText(fmt::format("{} ({}/{})", AddRemainCoin, Player().PKCountBuyAdd, kBattlesForCoins));
    txtAdsCount->SetText(fmt::format("({}/{})", Player().PKCountAdsAdd, kBattlesForAds));
}

void UIMoreBattles::BuyWithCoins() {
    if (IsClosing()) return;  // a double tap buys one battle
    // Both refusals return after a toast and leave the dialog open, so the player can still choose
    // the ad.
    switch (BuyBattle(Player())) {
        case BattleSale::NoneLeftToday: return Toast(TextId::kInsufficientTimes);
        case BattleSale::TooFewCoins: return Toast(TextId::kLackOfCoins);
        case BattleSale::Sold: return CompleteSale(this);
    }
}

void UIMoreBattles::BuyWithAd() {
    // PKCountAdsAdd counts down: it holds the ads still allowed, so 0 means that none is left.
    if (Player().PKCountAdsAdd <= 0) {
        Toast(TextId::kInsufficientTimes);
        return;
    }
    const char* placement = SDKCustomEventName::MoreBattlesAd;
    ShowAdsEvent::ShowReward(placement, placement, [dialog = Ref(this)] {
        GrantAdBattle(Player());
        CompleteSale(dialog);
    });
}

}  // namespace tilewyrm
