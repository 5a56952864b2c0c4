/*
 * Declares the listener for the SDK's start result, which Create makes and the static entry then
 * finds as the latest of its class.
 */
#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears that the SDK has started, and where this install came from.
class SDKCallbackListener final : public NativeListener<SDKCallbackListener> {
public:
    using ResultDelegate = std::function<void(const std::string& adid, bool is_organic, const std::string& network,
                                              const std::string& adgroup)>;
    using delOrbenoInit = void (*)(const std::string& adid, bool is_organic, const std::string& network,
                                   const std::string& adgroup);

    void onResult(const std::string& adid, bool is_organic, const std::string& network,
                  const std::string& adgroup) const;

    // Does nothing until a listener has been made, so create one before starting the SDK.
    static void onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                            const std::string& adgroup);

    // Starts with the delegate passed to Create, unless that is empty; later ones run after it.
    Handlers<ResultDelegate> result;

private:
    friend NativeListener;
    explicit SDKCallbackListener(ResultDelegate result);
};

}  // namespace tilewyrm::OrbenoSDK
