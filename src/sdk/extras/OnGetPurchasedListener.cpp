/*
 * Passes the ownership answer to the handlers in `result`, from either the exposed `onResult` or
 * the static `onIosResult`.
 */
#include "sdk/extras/OnGetPurchasedListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnGetPurchasedListener::OnGetPurchasedListener(ResultDelegate result)
    : NativeListener("OnGetPurchasedListener"), result(std::move(result)) {
    Expose("onResult", &OnGetPurchasedListener::onResult);
}

void OnGetPurchasedListener::onResult(bool isok) const {
    result(isok);
    Log::Info("GetPurchasedListener_onResult: isok=" + FlagText(isok));
}

void OnGetPurchasedListener::onIosResult(bool isok) {
    // Without a current instance there is nobody to tell.
    if (const auto listener = instance()) listener->onResult(isok);
}

}  // namespace tilewyrm::OrbenoSDK
