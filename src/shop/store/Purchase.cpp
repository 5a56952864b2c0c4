/*
 * Takes a purchase through two asynchronous steps: the game server is told of a new order, and
 * only if it accepts does the SDK ask for the payment. The order is copied into the callbacks, so
 * the registration, the payment and the grant share one order number. The SDK's answer arrives on
 * its own threads and is passed to EventManager, from where the grant runs.
 */
#include "shop/store/Purchase.h"

#include <atomic>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/panels/UIController.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"
#include "sdk/Order.h"
#include "sdk/listeners/OnPayListener.h"
#include "server/Network.h"
#include "shop/store/pricetable.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using OrbenoSDK::OnPayListener;
using OrbenoSDK::OrbenoApp;

// Generates a new order number at each call, so a purchase calls it once and passes the result on.
Network::Order NewOrder(const std::string& serverCode) {
    const GetSDKinfo& install = GetSDKinfo::instance();
    return {.scode = serverCode,
            .username = install.useName,
            .setup = Utility::GetTime(),
            .channel = install.chanel,
            .version = TILEWYRM_VERSION,
            .order = OrbenoApp::GenerateOrderNo(),
            .openid = install.adid};
}

/// Both handlers run on the SDK's threads.
std::shared_ptr<OnPayListener> PaymentListener(const std::string& orderedId, const std::string& orderNumber,
                                               const PaidGrant& grant) {
    // Shared by pointer because std::function may copy the handler, and all copies have to see the
    // same flag.
    const auto paid = std::make_shared<std::atomic<bool>>(false);
    const auto onPayed = [orderedId, orderNumber, grant, paid](const std::string& /*orderCode*/,
                                                               const std::string& productId) {
        if (productId != orderedId) {
            Log::Info("充值失败");
        } else if (!paid->exchange(true)) {  // A store may report one payment twice.
            EventManager::AddCallBack([grant, orderNumber] {
                Log::Info("充值成功");
                grant(orderNumber);
            });
        }
    };
    const auto onError = [](int /*errorCode*/, const std::string& errorMsg) {
        Log::Info("支付失败");
        Log::Info(errorMsg);
    };
    return OnPayListener::Create(onPayed, onError);
}

void TakePayment(const Class_pricetable& product, const Network::Order& order, const PaidGrant& grant) {
    Log::Info("支付订单");
    const OrbenoSDK::Order payment{.productId = product.itemID,
                                   .devOrderCode = order.order,
                                   .serverName = order.scode,
                                   .user = GetSDKinfo::instance().useName};
    Log::Info("支付准备接口");
    OrbenoApp::Pay(payment, PaymentListener(product.itemID, order.order, grant));
}

}  // namespace

void Purchase(int id, const std::string& serverCode, PaidGrant grant) {
    const Class_pricetable* product = pricetable::list().Find(id);
    if (!product) {
        Log::Warning(fmt::format("product {} is not on sale", id));
        return;
    }
    const Network::Order order = NewOrder(serverCode);
    Log::Info(fmt::format("支付信息{}", id));
    // Only the pointer to the row is captured, so the price table has to outlive the request. The
    // order and the grant are held by value, since Purchase has returned by the time the reply
    // comes.
    UIController::net()->NewPayOrder(order, [product, order, grant = std::move(grant)](bool ok, const Json& reply) {
        if (ok) {
            TakePayment(*product, order, grant);
        } else {
            Log::Info(OrbenoFW::MaskedText(reply));
            Log::Info("订单beat");
        }
    });
}

// For grants that have no use for the order number, which is dropped here.
void Purchase(int id, const std::string& serverCode, Action grant) {
    Purchase(id, serverCode, [grant = std::move(grant)](const std::string&) { grant(); });
}

}  // namespace tilewyrm
