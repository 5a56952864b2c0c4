/*
 * Reports an earned reward through one of two independent handler lists, with revenue or without;
 * a report to one never runs the other.
 */
#include "sdk/listeners/OnRewardListener.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnRewardListener::OnRewardListener(ResultDelegateReward result)
    : NativeListener("OnRewardRevListener"), resultReward(std::move(result)) {
    // The casts pick one overload each, as the bare name would be ambiguous. Both go under the
    // same Java name and differ in their parameters.
    Expose("onReward", static_cast<void (OnRewardListener::*)(double) const>(&OnRewardListener::onReward));
    Expose("onReward", static_cast<void (OnRewardListener::*)() const>(&OnRewardListener::onReward));
}

void OnRewardListener::onReward(double revenue) const {
    resultReward(revenue);
    Log::Info(fmt::format("OnRewardListener_onReward: {}", revenue));
}

void OnRewardListener::onReward() const {
    result();
    Log::Info("OnRewardListener_onReward ");
}

void OnRewardListener::onIosResult(double revenue) {
    // Without a handler the report is dropped before it is logged.
    if (const auto listener = instance(); listener && !listener->resultReward.Empty()) listener->onReward(revenue);
}

void OnRewardListener::onIosResult() {
    if (const auto listener = instance(); listener && !listener->result.Empty()) listener->onReward();
}

}  // namespace tilewyrm::OrbenoSDK
