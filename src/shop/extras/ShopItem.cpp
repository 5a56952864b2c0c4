/*
 * Sells the product chosen by `payID` and grants it when the payment succeeds. A tap goes through
 * Buy and Pay to Purchase, whose callback runs Grant and then lets the button hide itself. The
 * node's name, not `payID`, decides whether the item counts as the ad-removal button, so renaming
 * the node changes how it behaves. The widgets linked in Load must be in place before OnEnable and
 * Start use them.
 */
#include "shop/extras/ShopItem.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/Reward.h"
#include "framework/text/Language.h"
#include "framework/util/Utility.h"
#include "shop/store/Grants.h"
#include "shop/store/Purchase.h"
#include "shop/store/pricetable.h"

namespace tilewyrm {
namespace {

constexpr char kOlderGameServer[] = "s5";

/// A product's name is either the id of a text or the words themselves.
std::string TitleOf(const Class_pricetable& product) {
    // A name such as "12" is looked up only if the language list has a text 12; otherwise "12"
    // itself is shown.
    const auto id = ParseNumber<int>(product.itemName);
    return id && Language::list().Contains(*id) ? Utility::GetLanguage(*id) : product.itemName;
}

void Grant(const Class_pricetable& product, bool fromRemoveAdsButton) {
    GrantReward(Player(), RewardOf(product), GameManager::instance().ServerNow());
    // Marks the cloud copy too, since RestoreAdRemoval reads ad removal from there and not from
    // the player's record.
    if (fromRemoveAdsButton) RemoveAdsInCloudCopy();
    Log::Info("执行了");
    // Saved only after the reward is in the record, so that the save includes it.
    GameManager::instance().SavaData();
    EventManager::SendMsg();
    UIController::Instance().LoadPanel(UIPanelType::UIReceiveRewards, UIType::Tips);
}

}  // namespace

void ShopItem::Load(const Props& props) {
    payID = props.Choice("payID", payID);
    buy = props.RequiredLink<Button>("buy");
    // The links from here on may be null, so each use of them is guarded; `buy` is used without a
    // check.
    title = props.Link<Text>("title");
    restore = props.Link<Button>("restore");
    restoreText = props.Link<Text>("restoreText");
}

void ShopItem::OnEnable() {
    const Class_pricetable* product = pricetable::list().Find(static_cast<int>(payID));
    if (title && product) title->SetText(TitleOf(*product));
    if (restoreText) restoreText->SetText(Utility::GetLanguage(TextId::kRestore));
}

void ShopItem::Start() {
    Refrsh();
    buy->OnClick([this] { Buy(); });
    // Other products get no restore handler, even when their layout links such a button.
    if (!restore || !IsRemoveAds()) return;
    restore->OnClick([this] {
        RestoreAdRemoval();
        Refrsh();
    });
}

void ShopItem::Refrsh() {
    // This only ever hides the item; nothing here shows it again if `isVip` is later cleared.
    if (IsRemoveAds() && Player().isVip) SetActive(false);
}

void ShopItem::Pay(int id, Action invok) {
    Purchase(id, kOlderGameServer, std::move(invok));
}

bool ShopItem::IsRemoveAds() const {
    return GetNode().Name() == "removeAds";
}

void ShopItem::Buy() {
    PlaySound(MusicAudio::BtnCommon);
    Log::Info(boost::describe::enum_to_string(payID, ""));
    const int id = static_cast<int>(payID);
    // The name is read now and the item held as a Ref, because the item may be gone when the
    // payment completes. The grant needs only the captured values and happens either way.
    Pay(id, [id, isRemoveAds = IsRemoveAds(), item = Ref(this)] {
        Grant(pricetable::list()[id], isRemoveAds);
        if (item) item->Refrsh();
    });
}

}  // namespace tilewyrm
