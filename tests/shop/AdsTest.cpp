/*
 * Taps through the shop's ad buttons and answers the SdkOverlay prompts that stand for ads. Each
 * test checks the effect in the player's record, in the texts on the page or in the list of SDK
 * calls. The reward is paid on btnOk and not on btnCancel, and prompts asked for together are
 * shown one after another.
 */
#include "ShopFixture.h"
#include "framework/util/Durations.h"
#include "sdk/OrbenoApp.h"
#include "sdk/listeners/OnRewardListener.h"
#include "shop/ads/ShowAdsEvent.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;
using Ads = ShopFixture;

constexpr char kFreeCoins[] = "trsDailyTreasure/bgDailyFreeCoin/btnAdGetCoin";
constexpr char kFreeCoinsLeft[] = "trsDailyTreasure/bgDailyFreeCoin/txtFreeCoinTimes";

TEST_F(Ads, TheDailyGiftsStopAfterThreeAndReturnTheNextDay) {
    // The changes are totals over three ads: 3 x 50 coins and 3 x 2 tips.
    const struct {
        std::string button, counter, placement, changes;
    } gifts[] = {
        {kFreeCoins, kFreeCoinsLeft, "DailyFreeCoinAd", "coin +150, dailyFreeCoinTimes -3"},
        {"trsDailyTreasure/bgDailyFreeRations/btnAdGetRations",
         "trsDailyTreasure/bgDailyFreeRations/txtFreeRationsTimes", "DailyFreeRationsAd",
         "tipsPropCount +6, dailyFreeRationsTimes -3"},
    };
    for (const auto& [button, counter, placement, changes] : gifts) {
        const Json before = Record();
        for (const char* left : {"2/3", "1/3", "0/3"}) {
            Tap(OnPage(button));
            Tap("SdkOverlay/btnOk");
            EXPECT_EQ(TextOf(OnPage(counter)), left);
            EXPECT_THAT(SdkCalls(),
                        ElementsAre("RewardAdIsReady " + placement + "Readay", "ShowRewardVideoAd " + placement));
        }
        // The fourth tap must not even ask the SDK for an ad, and the totals stay those of three.
        Tap(OnPage(button));
        EXPECT_THAT(SdkCalls(), testing::IsEmpty());
        EXPECT_EQ(ChangesSince(before), changes);
    }

    // A restart on the same day does not refill the counters; only the later clock below does.
    Start();
    OpenTab("Shop");
    for (const auto& gift : gifts) EXPECT_EQ(TextOf(OnPage(gift.counter)), "0/3");

    Quit();
    options.clock += kDay;
    Start();
    OpenTab("Shop");
    for (const auto& gift : gifts) EXPECT_EQ(TextOf(OnPage(gift.counter)), "3/3");
}

TEST_F(Ads, LeavingEarlyEarnsNothingAndTheLastGiftIsPaidOnce) {
    Do("set dailyFreeCoinTimes 1");
    const Json before = Record();
    Tap(OnPage(kFreeCoins));
    Tap("SdkOverlay/btnCancel");
    EXPECT_EQ(ChangesSince(before), "");

    Tap(OnPage(kFreeCoins));
    // The result arrives while the prompt is still open, and btnOk then reports it again; one gift
    // is paid for both.
    OrbenoSDK::OnRewardListener::onIosResult(0);
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(ChangesSince(before), "coin +50, dailyFreeCoinTimes -1");

    Do("set dailyFreeCoinTimes -2");
    // A count below zero is shown as zero.
    EXPECT_EQ(TextOf(OnPage(kFreeCoinsLeft)), "0/3");
}

TEST_F(Ads, WithNoAdReadyARewardIsRefusedAndAnInterstitialSkipped) {
    // Written before Start(), so that the restarted game finds it.
    data.Write("settings/standin.json", R"({"adsReady": false})");
    Start();
    OpenTab("Shop");
    const Json before = Record();
    Tap(OnPage(kFreeCoins));
    EXPECT_THAT(TextOf("FontText/FontText"), testing::HasSubstr("has not been loaded"));
    EXPECT_EQ(ChangesSince(before), "");

    bool wentOn = false;
    ShowAdsEvent::InstanceAds("ready", "play", [&] { wentOn = true; });
    // The callback has already run when InstanceAds() returns, without a prompt or a frame
    // between, so play goes on.
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(Shown("SdkOverlay"));
}

TEST_F(Ads, PromptsCoverTheGameAndTakeTurns) {
    // All three are asked for before the first is answered, so the loop below also proves the
    // order of the queue.
    std::vector<std::string> done;
    ShowAdsEvent::InstanceAds("ready", "play", [&] { done.emplace_back("interstitial"); });
    ShowAdsEvent::ShowReward("ready", "play", [&] { done.emplace_back("reward"); });
    OrbenoSDK::OrbenoApp::AppReview();
    EXPECT_FALSE(Try("tap UIMain/Top/btnSetting"));

    for (const std::string kind : {"Interstitial", "RewardedAd", "Review"}) {
        EXPECT_TRUE(Shown("SdkOverlay/" + kind));
        EXPECT_FALSE(Shown("SdkOverlay/Payment"));
        Tap("SdkOverlay/btnOk");
    }
    EXPECT_THAT(done, ElementsAre("interstitial", "reward"));
    EXPECT_FALSE(Shown("SdkOverlay"));

    EXPECT_TRUE(Shown("SdkBanner"));
    OrbenoSDK::OrbenoApp::ClearBanner();
    EXPECT_FALSE(Shown("SdkBanner"));
}

}  // namespace
}  // namespace tilewyrm
