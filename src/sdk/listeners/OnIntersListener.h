/*
 * Declares the listener for closed interstitial ads, whose public handler list can take more
 * handlers after it is made.
 */
#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears that an interstitial ad has closed.
class OnIntersListener final : public NativeListener<OnIntersListener> {
public:
    using ResultDelegate = std::function<void()>;
    using delOrbenoInters = void (*)();

    void onClosed() const;

    static void onIosResult();

    Handlers<ResultDelegate> result;

private:
    // Create, in the base class, calls the private constructor.
    friend NativeListener;
    explicit OnIntersListener(ResultDelegate result);
};

}  // namespace tilewyrm::OrbenoSDK
