/*
 * Turns a paid product into changes of the player's record, and handles ad removal in the record
 * and its cloud copy. Coin packs and offers both pass through Deliver, which grants, saves, and
 * only then tells the screens and the analytics; they differ in what follows. RemoveAdsInCloudCopy
 * writes the flag that RestoreAdRemoval later reads.
 */
#include "shop/store/Grants.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/rules/KeptGrants.h"
#include "framework/rules/Reward.h"
#include "framework/text/TextId.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

bool Deliver(const Class_pricetable& product, const std::string& orderNumber) {
    const Reward reward = RewardOf(product);
    // The grant is filed under an id made from the order number. If it is refused, nothing is
    // saved, announced or reported, and the caller opens no reward panel.
    if (!GrantAndKeep(Player(), PaymentGrantId(orderNumber), reward, GameManager::instance().ServerNow())) return false;
    if (reward.removesAds) RemoveAdsInCloudCopy();
    // Saved before any screen is touched, so that nothing can come between the payment and the disk.
    GameManager::instance().SavaData();

    Toast(TextId::kPurchaseSucceeded);
    EventManager::SendMsg();
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);

    OrbenoApp::CustomEvent("Purchase_gold", fmt::to_string(product.id));
    // A product without coins, such as plain ad removal, would otherwise report earnings of 0.
    if (reward.coins != 0) OrbenoApp::CustomEvent("earn_virtual_currency", fmt::to_string(reward.coins));
    return true;
}

}  // namespace

void GrantCoinPack(const Class_pricetable& product, const std::string& orderNumber) {
    if (!Deliver(product, orderNumber)) return;
    auto& ui = UIController::Instance();
    ui.OpenPanel<UIReceiveRewards>(UIPanelType::UIReceiveRewards, UIType::Tips).SetInfo(product, "three");
}

void GrantOffer(const Class_pricetable& product, const std::string& orderNumber) {
    if (Deliver(product, orderNumber)) Log::Info("执行了");
}

void CompletePurchase() {
    Toast(TextId::kPurchaseSucceeded);
    EventManager::SendMsg();
    GameManager::instance().SavaData();
}

void RemoveAdsInCloudCopy() {
    // Does nothing when no cloud copy is held.
    if (auto& copy = GameManager::instance().user_NetWorkPlayData) copy->isVip = true;
}

void RestoreAdRemoval() {
    const auto& copy = GameManager::instance().user_NetWorkPlayData;
    // The copy alone decides: the flag is overwritten either way, and having no copy counts as not
    // owning ad removal.
    Player().isVip = copy && copy->isVip;
    Toast(Player().isVip ? TextId::kRestored : TextId::kNoRecord);
}

}  // namespace tilewyrm
