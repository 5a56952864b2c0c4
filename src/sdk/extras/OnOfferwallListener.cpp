/*
 * Tells the handlers that the offer wall has closed, then logs it; the event carries no data.
 */
#include "sdk/extras/OnOfferwallListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnOfferwallListener::OnOfferwallListener(ClosedDelegate onClosed)
    : Listener("OnOfferwallListener"), callbackClosed(std::move(onClosed)) {
    Expose("onClosed", &OnOfferwallListener::onClosed);
}

void OnOfferwallListener::onClosed() const {
    callbackClosed();
    Log::Info("OnOfferwallListener_onClosed ");
}

}  // namespace tilewyrm::OrbenoSDK
