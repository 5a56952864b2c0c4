/*
 * Fills the shop page from the price table and the player's record, and turns taps into purchases
 * or rewarded ads. OnCreateUI finds the widgets, UIInit picks the two offers' rows, and OnOpenUI
 * fills the coin packs and attaches the handlers. Purchases of offers go through BuyOffer and
 * gifts through WatchAdFor; both change the record first and then call Refresh, which redraws the
 * page from it. Their callbacks may outlive the page, so they hold it as a Ref and test it before
 * use.
 */
#include "shop/page/UIShop.h"

#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "shop/ads/ShowAdsEvent.h"
#include "shop/page/ItemShop.h"
#include "shop/store/Grants.h"
#include "shop/store/Purchase.h"
#include "shop/store/ShopID.h"
#include "shop/store/pricetable.h"

namespace tilewyrm {
namespace {

// An amount of 2.5 reads "X2.5".
std::string AmountText(double amount) {
    return fmt::format("X{}", amount);
}

std::string CostText(const Class_pricetable& product) {
    return fmt::format("$ {}", product.priceUSD);
}

std::string TimesLeftText(int timesLeft) {
    // A count below zero is shown as zero: -1 gives "0/" followed by `kShopGifts`.
    return fmt::format("{}/{}", std::max(timesLeft, 0), kShopGifts);
}

}  // namespace

void UIShop::Load(const Props& props) {
    // Linked before the base class loads, so that whatever UIBase::Load sets off already finds the
    // packs.
    itemShops = props.Links<ItemShop>("itemShops");
    UIBase::Load(props);
}

void UIShop::OnCreateUI() {
    // The paths below must match the layout's node names, and each is relative to the node it is
    // bound from; moving a widget in the layout means changing its path here.
    const Node* page = Bind<Node>("BG/Scroll View/Viewport/Content");

    const Node* removeAds = page->Bind<Node>("BgRemoveAds");
    txtRemoveAds = removeAds->Bind<Text>("bgRemoveAdsTitle/txtRemoveAds");
    btnUnlockRemoveAds = removeAds->Bind<Button>("btnUnlockRemoveAds");
    txtRemoveAdsCost = removeAds->Bind<Text>("btnUnlockRemoveAds/txtRemoveAdsCost");
    btnRestore = removeAds->Bind<Button>("btnRestore");
    txtRestore = removeAds->Bind<Text>("btnRestore/txtRestore");

    const Node* bundle = page->Bind<Node>("bgNewBiePack");
    txtNewBiePack = bundle->Bind<Text>("bgNewBiePackTitle/txtNewBiePack");
    trsPropsGroup = bundle->Bind<Node>("trsPropsGroup");
    txtNum1 = trsPropsGroup->Bind<Text>("BgProp/txtNum1");
    txtNum2 = trsPropsGroup->Bind<Text>("BgProp/txtNum2");
    txtNum3 = trsPropsGroup->Bind<Text>("BgProp/txtNum3");
    txtNum4 = trsPropsGroup->Bind<Text>("BgProp/txtNum4");
    btnNewBiePack = bundle->Bind<Button>("btnNewBiePack");
    txtNewBiePackCost = bundle->Bind<Text>("btnNewBiePack/txtNewBiePackCost");

    trsDailyTreasure = page->Bind<Node>("trsDailyTreasure");
    txtDailyTreasure = trsDailyTreasure->Bind<Text>("bgDailyTreasure/txtDailyTreasure");
    txtCoinNum = trsDailyTreasure->Bind<Text>("bgDailyFreeCoin/txtCoinNum");
    btnAdGetCoin = trsDailyTreasure->Bind<Button>("bgDailyFreeCoin/btnAdGetCoin");
    // This label lies inside the button, so it is bound from the button and not from the section
    // around it.
    txtFreeCoin = btnAdGetCoin->Bind<Text>("txtFreeCoin");
    txtFreeCoinTimes = trsDailyTreasure->Bind<Text>("bgDailyFreeCoin/txtFreeCoinTimes");
    txtRationsNum = trsDailyTreasure->Bind<Text>("bgDailyFreeRations/txtRationsNum");
    btnAdGetRations = trsDailyTreasure->Bind<Button>("bgDailyFreeRations/btnAdGetRations");
    txtFreeRations = btnAdGetRations->Bind<Text>("txtFreeRations");
    txtFreeRationsTimes = trsDailyTreasure->Bind<Text>("bgDailyFreeRations/txtFreeRationsTimes");

    trsShopItemGroup = page->Bind<Node>("trsShopItemGroup");
    txtGoldTitle = trsShopItemGroup->Bind<Text>("bgGoldTitle/txtGoldTitle");
}

void UIShop::UIInit() {
    // Both rows must be set before Refresh, which reads them without a null check, and before a
    // tap on either offer. They point into the table, so its rows have to stay where they are.
    class_PricetableRemoveAds = &pricetable::list()[static_cast<int>(ShopID::RemoveAds)];
    bbdragonbundle = &pricetable::list()[static_cast<int>(ShopID::NewbiePack)];
    Refresh();
    // The gift sizes are constants, so they are written once here and left out of Refresh.
    txtCoinNum->SetText(AmountText(dailyFreeCoin));
    txtRationsNum->SetText(AmountText(dailyTipProp));
}

void UIShop::OnOpenUI() {
    int id = static_cast<int>(ShopID::Coin1);
    // Packs get consecutive ids in list order: the first shows Coin1, the third the row whose id
    // is Coin1 + 2. The table therefore needs a row for each linked pack, with no gap in the ids.
    for (ItemShop* pack : itemShops) pack->SetData(pricetable::list()[id++]);

    btnUnlockRemoveAds->OnClick([this] { UnlockRemoveAds(); });
    btnRestore->OnClick([this] {
        RestoreAdRemoval();
        // Restoring may have set `isVip`, which decides whether the two ad-removal buttons still
        // react.
        Refresh();
    });
    btnNewBiePack->OnClick([this] { BuyOffer(*bbdragonbundle); });
    btnAdGetCoin->OnClick([this] {
        // The text on the page and the gift come from the same constant, so the player gets the 50
        // coins that are shown.
        WatchAdFor(SDKCustomEventName::DailyFreeCoinAd, &PlayerData::dailyFreeCoinTimes, {.coins = dailyFreeCoin});
    });
    btnAdGetRations->OnClick([this] {
        WatchAdFor(SDKCustomEventName::DailyFreeRationsAd, &PlayerData::dailyFreeRationsTimes,
                   {.hintProps = dailyTipProp});
    });
    PlayClick();
}

// Reads everything afresh from the record and the language texts, so it can be called at any time
// after UIInit, and as often as needed.
void UIShop::Refresh() {
    const PlayerData& record = Player();

    txtRemoveAds->SetText(Utility::GetLanguage(TextId::kRemoveAds));
    txtRemoveAdsCost->SetText(CostText(*class_PricetableRemoveAds));
    txtRestore->SetText(Utility::GetLanguage(TextId::kRestore));
    // Once ads are removed there is nothing left to buy or restore, so both buttons go dead
    // together.
    btnUnlockRemoveAds->SetInteractable(!record.isVip);
    btnRestore->SetInteractable(!record.isVip);

    txtNewBiePack->SetText(Utility::GetLanguage(TextId::kNewbiePack));
    txtNewBiePackCost->SetText(CostText(*bbdragonbundle));
    // The widgets run against the order of the columns: txtNum1 shows D4, txtNum2 D3, txtNum3 D2
    // and txtNum4 C1. Swapping two of these lines would put an amount beside the wrong item.
    txtNum1->SetText(AmountText(bbdragonbundle->D4));
    txtNum2->SetText(AmountText(bbdragonbundle->D3));
    txtNum3->SetText(AmountText(bbdragonbundle->D2));
    txtNum4->SetText(AmountText(bbdragonbundle->C1));

    txtDailyTreasure->SetText(Utility::GetLanguage(TextId::kDailyTreasure));
    txtFreeCoinTimes->SetText(TimesLeftText(record.dailyFreeCoinTimes));
    txtFreeRationsTimes->SetText(TimesLeftText(record.dailyFreeRationsTimes));

    txtGoldTitle->SetText(Utility::GetLanguage(TextId::kGold));
}

void UIShop::OnCloseUI() {
    // This list belongs to EventManager and not to the page, so it would outlast the page if it
    // were not emptied here.
    EventManager::DressItemBtn().clear();
}

void UIShop::Pay(int id, Action invok) {
    // No grant is added here, unlike in BuyOffer; what the player receives is up to `invok`.
    Purchase(id, kGameServer, std::move(invok));
}

void UIShop::UnlockRemoveAds() {
    BuyOffer(*class_PricetableRemoveAds);
}

void UIShop::BuyOffer(const Class_pricetable& product) {
    // `product` is captured by reference and used when the payment completes, so callers must pass
    // a row of the table and never a temporary.
    Purchase(static_cast<int>(product.id), kGameServer, [&product, page = Ref(this)](const std::string& order) {
        GrantOffer(product, order);
        if (page) page->Refresh();
    });
}

// The pointer to member lets both gifts share this code while each counts down its own field of
// the record.
void UIShop::WatchAdFor(const std::string& placement, int PlayerData::*timesLeft, const Reward& gift) {
    if (Player().*timesLeft <= 0) return;
    // The suffix is part of the key that the SDK is asked about, so its spelling must stay as it
    // is. The gift is captured by value because the caller's object is a temporary that is gone
    // before the ad ends.
    ShowAdsEvent::ShowReward(placement + "Readay", placement, [timesLeft, gift, page = Ref(this)] {
        // Asked again, since another ad's reward may have taken the day's last gift in the meantime.
        if (Player().*timesLeft <= 0) return;
        // With one gift left the count drops to 0 here, and the next tap stops at the check at the
        // top. The count goes down only after the reward is earned, so an ad broken off costs the
        // player nothing.
        --(Player().*timesLeft);
        GrantReward(Player(), gift);
        Toast(TextId::kPurchaseSucceeded);
        EventManager::DispatchEvent(EventName::OnPlayerDataChange);
        // All the steps before this one work without the page, so the gift arrives even if the
        // player has left the shop.
        if (page) page->Refresh();
    });
}

void UIShop::Use_Toggle_shop(bool ison) {
    // Switching tabs can report both the tab that goes off and the one that comes on; only the
    // latter clicks.
    if (ison) PlayClick();
}

void UIShop::PlayClick() {
    PlaySound(MusicAudio::BtnCommon);
}

}  // namespace tilewyrm
