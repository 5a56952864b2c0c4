#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears that an offer wall has closed.
class OnOfferwallListener final : public Listener {
public:
    using ClosedDelegate = std::function<void()>;

    explicit OnOfferwallListener(ClosedDelegate onClosed);

    void onClosed() const;

    Handlers<ClosedDelegate> callbackClosed;
};

}  // namespace tilewyrm::OrbenoSDK
