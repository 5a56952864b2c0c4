/*
 * Declares the listener type that `OrbenoApp::GetPurchased` accepts.
 */
#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears whether the player owns a product.
class OnGetPurchasedListener final : public NativeListener<OnGetPurchasedListener> {
public:
    using ResultDelegate = std::function<void(bool isok)>;
    using delOrbenoGetPurchased = void (*)(bool isok);

    void onResult(bool isok) const;

    static void onIosResult(bool isok);

    Handlers<ResultDelegate> result;

private:
    // Lets the base reach the private constructor, so that listeners are created through it and
    // not directly.
    friend NativeListener;
    explicit OnGetPurchasedListener(ResultDelegate result);
};

}  // namespace tilewyrm::OrbenoSDK
