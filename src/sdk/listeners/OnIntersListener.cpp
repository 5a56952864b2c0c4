/*
 * Passes the closing of an interstitial ad to the handlers, whether the report comes from Java
 * through `onClosed` or through the static entry.
 */
#include "sdk/listeners/OnIntersListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnIntersListener::OnIntersListener(ResultDelegate result)
    : NativeListener("OnInterstitialListener"), result(std::move(result)) {
    Expose("onClosed", &OnIntersListener::onClosed);
}

void OnIntersListener::onClosed() const {
    result();
    Log::Info("OnIntersListener_onClosed ");
}

void OnIntersListener::onIosResult() {
    // Before the first listener is made, the report is dropped.
    if (const auto listener = instance()) listener->onClosed();
}

}  // namespace tilewyrm::OrbenoSDK
