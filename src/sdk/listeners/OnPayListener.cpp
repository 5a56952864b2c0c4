/*
 * Sorts payment outcomes into two handler lists; the static entry has one pair of texts for both
 * and tells them apart by the order code.
 */
#include "sdk/listeners/OnPayListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnPayListener::OnPayListener(onPayedDelegate onPayed, onErrorDelegate onError)
    : NativeListener("OnPayListener"), callbackOnPayed(std::move(onPayed)), callbackOnError(std::move(onError)) {
    Expose("onPayed", &OnPayListener::onPayed);
    Expose("onError", &OnPayListener::onError);
}

void OnPayListener::onPayed(const std::string& orderCode, const std::string& productId) const {
    callbackOnPayed(orderCode, productId);
    Log::Info("OnPayListener_onPayed ");
}

void OnPayListener::onError(int errorCode, const std::string& errorMsg) const {
    callbackOnError(errorCode, errorMsg);
    Log::Info("OnPayListener_onError ");
}

void OnPayListener::onIosResult(const std::string& orderCode, const std::string& productId) {
    // Compared as the text "-2" and passed on to the error handlers as a number.
    constexpr int kFailure = -2;
    Log::Info("onIosResult_onPayed : " + orderCode);
    const auto listener = instance();
    if (!listener) return;
    if (orderCode == std::to_string(kFailure)) {
        // Here `productId` carries the error message. An order code such as "1001" takes the other
        // branch, with a real product id.
        listener->onError(kFailure, productId);
    } else {
        listener->onPayed(orderCode, productId);
    }
}

}  // namespace tilewyrm::OrbenoSDK
