#pragma once

#include "framework/panels/UIBase.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {

class Button;
class ItemShop;
class Text;

/// The hub's shop page: ad removal, the starter bundle, two daily gifts for watching an ad, and the coin packs.
class UIShop final : public UIBase {
public:
    static constexpr int64_t dailyFreeCoin = 50;
    static constexpr int dailyTipProp = 2;

    /// Key: `itemShops`, the coin packs from the smallest up.
    void Load(const Props& props) override;
    void Refresh() override;

    static void Pay(int id, Action invok);
    void UnlockRemoveAds();

    // Click sounds, for a page that carries currency bars and tabs of its own.
    static void Use_Bg_physical() { PlayClick(); }
    static void Use_bg_coin() { PlayClick(); }
    static void Use_bg_clothingCoin() { PlayClick(); }
    static void Use_bg_pkCoin() { PlayClick(); }
    static void Use_Toggle_shop(bool ison);
    static void Use_Toggle_cloth(bool ison) { Use_Toggle_shop(ison); }

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;
    void OnCloseUI() override;

    static void PlayClick();

    void BuyOffer(const Class_pricetable& product);
    /// `timesLeft` is the record's count of this gift for today.
    void WatchAdFor(const std::string& placement, int PlayerData::*timesLeft, const Reward& gift);

    Text* txtRemoveAds = nullptr;
    Button* btnUnlockRemoveAds = nullptr;
    Text* txtRemoveAdsCost = nullptr;
    Button* btnRestore = nullptr;
    Text* txtRestore = nullptr;

    Text* txtNewBiePack = nullptr;
    Text* txtNum1 = nullptr;
    Text* txtNum2 = nullptr;
    Text* txtNum3 = nullptr;
    Text* txtNum4 = nullptr;
    Button* btnNewBiePack = nullptr;
    Text* txtNewBiePackCost = nullptr;

    Text* txtDailyTreasure = nullptr;
    Text* txtCoinNum = nullptr;
    Button* btnAdGetCoin = nullptr;
    Text* txtFreeCoinTimes = nullptr;
    Text* txtRationsNum = nullptr;
    Button* btnAdGetRations = nullptr;
    Text* txtFreeRationsTimes = nullptr;

    Text* txtGoldTitle = nullptr;
    std::vector<ItemShop*> itemShops;

    const Class_pricetable* class_PricetableRemoveAds = nullptr;
    const Class_pricetable* bbdragonbundle = nullptr;

    // Kept so that the page has all of its widgets; nothing in the game reads these. The ad buttons' labels are
    // the layout's own.
    Node* trsPropsGroup = nullptr;
    Node* trsDailyTreasure = nullptr;
    Text* txtFreeCoin = nullptr;
    Text* txtFreeRations = nullptr;
    Node* trsShopItemGroup = nullptr;
};

}  // namespace tilewyrm
