#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears how many credits the player has earned on an offer wall.
class OnGetOfferwallListener final : public Listener {
public:
    using CreditedDelegate = std::function<void(int credits)>;

    explicit OnGetOfferwallListener(CreditedDelegate onCredited);

    void onCredited(int credits) const;

    Handlers<CreditedDelegate> callbackCredited;
};

}  // namespace tilewyrm::OrbenoSDK
