/*
 * Declares the listener that `OrbenoApp::Cashout` hands to the SDK.
 */
#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears whether a cash-out went through.
class CashoutCallbackListener final : public NativeListener<CashoutCallbackListener> {
public:
    using ResultDelegate = std::function<void(bool isok)>;
    using delOrbenoCashout = void (*)(bool isok);

    void onResult(bool isok) const;

    static void onIosResult(bool isok);

    Handlers<ResultDelegate> result;

private:
    // The constructor is private, so the base needs friendship to create the listener.
    friend NativeListener;
    explicit CashoutCallbackListener(ResultDelegate result);
};

}  // namespace tilewyrm::OrbenoSDK
