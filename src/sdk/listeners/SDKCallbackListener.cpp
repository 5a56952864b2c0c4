/*
 * Forwards the SDK's start result, with the install's origin, to the handlers, from Java or from
 * the static entry.
 */
#include "sdk/listeners/SDKCallbackListener.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

SDKCallbackListener::SDKCallbackListener(ResultDelegate result)
    : NativeListener("OrbenoPlexiListener"), result(std::move(result)) {
    Expose("onResult", &SDKCallbackListener::onResult);
}

void SDKCallbackListener::onResult(const std::string& adid, bool is_organic, const std::string& network,
                                   const std::string& adgroup) const {
    result(adid, is_organic, network, adgroup);
    // Logs the flag alone; the advertising id, network and group stay out of the log.
    Log::Info("SDKCallbackListener_onResult: is_organic=" + FlagText(is_organic));
}

void SDKCallbackListener::onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                                      const std::string& adgroup) {
    // Takes the same path as a Java call, so handlers cannot tell the two apart.
    if (const auto listener = instance()) listener->onResult(adid, is_organic, network, adgroup);
}

}  // namespace tilewyrm::OrbenoSDK
