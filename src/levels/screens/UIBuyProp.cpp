/*
 * Shows one kind of prop for sale and hands its purchase to the matching PropOffer. The opener
 * calls SetInfo after the panel is open; until then it shows kind 0. Coins pay at once and an ad
 * pays in its callback, and both ways end in CompletePurchase.
 */
#include "levels/screens/UIBuyProp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/hub/UIMain.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/DataPath.h"
#include "framework/rules/DailyReset.h"
#include "framework/text/TextId.h"
#include "levels/rules/PropOffer.h"
#include "shop/ads/ShowAdsEvent.h"
#include "shop/store/Grants.h"

namespace tilewyrm {

void UIBuyProp::OnCreateUI() {
    imgIcon = Bind<Image>("BG/Bluebg/imgIcon");
    btnClose = Bind<Button>("BG/Bluebg/Btn/btnClose");
    btnGold = Bind<Button>("BG/Bluebg/Btn/btnGold");
    txtGoldCount = Bind<Text>("BG/Bluebg/Btn/btnGold/GoldImage/txtGoldCount");
    btnAD = Bind<Button>("BG/Bluebg/Btn/btnAD");
    txtADCount = Bind<Text>("BG/Bluebg/Btn/btnAD/ADImage/txtADCount");
    about = Bind<Node>("BG/Bluebg/about");
    // Must be read before ShowAdsLeft first moves the button, or the place beside the ad button
    // would be lost.
    goldPlace = btnGold->GetNode().AnchoredPosition();
}

void UIBuyProp::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UIBuyProp);
}

void UIBuyProp::OnOpenUI() {
    btnClose->OnClick([] { UIController::Instance().RemovePanel(UIPanelType::UIBuyProp); });
    btnAD->OnClick([this] { UseAdsBtn(); });
    btnGold->OnClick([this] { UseCoinBtn(); });
}

void UIBuyProp::SetInfo(int index) {
    useIndex = index;
    Refresh();
}

void UIBuyProp::Refresh() {
    const PropOffer* offer = PropOffer::Of(useIndex);
    txtGoldCount->SetText(fmt::format("X{}", offer ? offer->price : 0));
    // The children of `about` must stand in the order of the kinds, since a child's sibling index
    // is compared with the kind's number.
    for (Node* words : about->Children()) words->SetActive(words->SiblingIndex() == useIndex);
    // An unknown kind shows price 0 and no description; the icon and the ad button stay as they
    // were.
    if (!offer) return;
    imgIcon->SetSprite(DataPath::PropIconPath + std::to_string(useIndex));
    ShowAdsLeft(Player().*offer->adsLeft);
}

void UIBuyProp::ShowAdsLeft(int adsLeft) {
    // Counts the ads already used, not those left: with all of them left it starts at 0.
    txtADCount->SetText(fmt::format("({}/{})", kAdsPerProp - adsLeft, kAdsPerProp));
    btnAD->SetActive(adsLeft > 0);
    // With the ad button hidden, the gold button moves to x = 0; when ads are left, it goes back
    // to its stored place.
    btnGold->GetNode().SetAnchoredPosition({adsLeft > 0 ? goldPlace.x : 0, goldPlace.y});
}

void UIBuyProp::UseCoinBtn() const {
    const PropOffer* offer = PropOffer::Of(useIndex);
    // Buy changes nothing when coins are short, so the panel can stay open after the toast.
    if (offer && !offer->Buy(Player())) {
        Toast(TextId::kLackOfCoins);
        return;
    }

    // The hub may not exist at this point, so it is looked up and told of the new coins only if
    // found.
    if (auto* hub = UIMain::Find()) hub->ChangeCoin();
    CompletePurchase();
}

void UIBuyProp::UseAdsBtn() const {
    // Captures the offer and not the panel, which may be gone when the ad ends. The offer points
    // into a constant table, so it stays valid, and it is the kind that was on sale at the tap.
    const auto pay = [offer = PropOffer::Of(useIndex)] {
        if (offer) offer->GrantAd(Player());
        CompletePurchase();
    };
    ShowAdsEvent::ShowReward(fmt::format("ads_Prop{}Ready", useIndex), fmt::format("ads_show_Prop{}", useIndex), pay);
}

}  // namespace tilewyrm
