#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace tilewyrm {

/// Shows the game's full-screen ads. `stName` is the key under which the SDK is asked whether an ad is ready, and
/// `playName` the one under which it is shown. `back` runs on the main thread, perhaps after its screen has gone.
class ShowAdsEvent {
public:
    ShowAdsEvent() = delete;

    /// `back` runs once the player has earned the reward. When no ad is ready, a toast says so instead.
    static void ShowReward(const std::string& stName, const std::string& playName, Action back);

    /// `back` runs once the interstitial has closed or, when none is ready, inside this call.
    static void InstanceAds(const std::string& stName, const std::string& playName, Action back);
};

}  // namespace tilewyrm
