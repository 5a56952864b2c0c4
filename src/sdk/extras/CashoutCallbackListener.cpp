/*
 * Passes the outcome of a cash-out to the handlers in `result`, whether it arrives through the
 * exposed `onResult` or the static `onIosResult`.
 */
#include "sdk/extras/CashoutCallbackListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

CashoutCallbackListener::CashoutCallbackListener(ResultDelegate result)
    : NativeListener("OrbenoCashoutListener"), result(std::move(result)) {
    Expose("onResult", &CashoutCallbackListener::onResult);
}

void CashoutCallbackListener::onResult(bool isok) const {
    result(isok);
    Log::Info("CashoutCallbackListener_onResult: isok=" + FlagText(isok));
}

void CashoutCallbackListener::onIosResult(bool isok) {
    // With no current instance the outcome is dropped.
    if (const auto listener = instance()) listener->onResult(isok);
}

}  // namespace tilewyrm::OrbenoSDK
