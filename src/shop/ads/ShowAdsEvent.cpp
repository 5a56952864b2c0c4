/*
 * Asks the SDK whether an ad is ready, then shows it with a listener that puts `back` in
 * EventManager's queue instead of running it within the SDK's own callback.
 */
#include "shop/ads/ShowAdsEvent.h"

#include "framework/events/EventManager.h"
#include "framework/panels/UIController.h"
#include "framework/text/TextId.h"
#include "sdk/OrbenoApp.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnRewardListener.h"

namespace tilewyrm {

using namespace OrbenoSDK;

void ShowAdsEvent::ShowReward(const std::string& stName, const std::string& playName, Action back) {
    if (!OrbenoApp::RewardAdIsReady(stName)) {
        Toast(TextId::kAdNotReady);
        // `back` is dropped here, so a caller must not count on it to undo a waiting state.
        return;
    }
    const auto onReward = [back = std::move(back)](double /*revenue*/) { EventManager::AddCallBack(back); };
    OrbenoApp::ShowRewardVideoAd(playName, OnRewardListener::Create(onReward));
}

void ShowAdsEvent::InstanceAds(const std::string& stName, const std::string& playName, Action back) {
    if (!OrbenoApp::InterstitialIsReady(stName)) {
        // An interstitial must not hold up the game, so the caller goes on at once; it must be
        // ready for `back` to run before this call returns.
        back();
        return;
    }
    const auto onClosed = [back = std::move(back)] { EventManager::AddCallBack(back); };
    OrbenoApp::ShowInterstitialAd(playName, OnIntersListener::Create(onClosed));
}

}  // namespace tilewyrm
