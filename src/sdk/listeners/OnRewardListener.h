#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears that the player has earned an ad's reward. An ad that is left early reports nothing.
class OnRewardListener final : public NativeListener<OnRewardListener> {
public:
    using ResultDelegateReward = std::function<void(double revenue)>;
    using ResultDelegate = std::function<void()>;
    using delOrbenoRewardRevenue = void (*)(double revenue);
    using delOrbenoReward = void (*)();

    void onReward(double revenue) const;
    void onReward() const;

    static void onIosResult(double revenue);
    static void onIosResult();

    Handlers<ResultDelegateReward> resultReward;
    /// For SDKs that report no revenue; empty until a handler is added.
    Handlers<ResultDelegate> result;

private:
    friend NativeListener;
    explicit OnRewardListener(ResultDelegateReward result);
};

}  // namespace tilewyrm::OrbenoSDK
