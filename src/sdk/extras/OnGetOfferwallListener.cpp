/*
 * Hands the credits reported by an offer wall to the handlers, then logs the call. The log line
 * does not include the amount.
 */
#include "sdk/extras/OnGetOfferwallListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnGetOfferwallListener::OnGetOfferwallListener(CreditedDelegate onCredited)
    : Listener("OnGetOfferwallListener"), callbackCredited(std::move(onCredited)) {
    Expose("onCredited", &OnGetOfferwallListener::onCredited);
}

void OnGetOfferwallListener::onCredited(int credits) const {
    callbackCredited(credits);
    Log::Info("OnGetOfferwallListener_onCredited ");
}

}  // namespace tilewyrm::OrbenoSDK
