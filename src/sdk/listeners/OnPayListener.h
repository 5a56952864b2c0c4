#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears the outcome of a payment.
class OnPayListener final : public NativeListener<OnPayListener> {
public:
    using onPayedDelegate = std::function<void(const std::string& orderCode, const std::string& productId)>;
    using onErrorDelegate = std::function<void(int errorCode, const std::string& errorMsg)>;
    using delOrbenoPay = void (*)(const std::string& orderCode, const std::string& productId);

    void onPayed(const std::string& orderCode, const std::string& productId) const;
    void onError(int errorCode, const std::string& errorMsg) const;

    /// The order code "-2" is a failure, whose message stands in `productId`.
    static void onIosResult(const std::string& orderCode, const std::string& productId);

    Handlers<onPayedDelegate> callbackOnPayed;
    Handlers<onErrorDelegate> callbackOnError;

private:
    friend NativeListener;
    OnPayListener(onPayedDelegate onPayed, onErrorDelegate onError);
};

}  // namespace tilewyrm::OrbenoSDK
