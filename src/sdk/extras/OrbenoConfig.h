#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

// What an SDK build that does not start itself is started with: one payload for each kind of ad mediation.

namespace tilewyrm::OrbenoSDK {

/// The attribution tokens with which every payload begins.
struct AttributionTokens {
    std::string adjust_token;
    std::string event_adv_token;
    std::string event_active_token;
};
BOOST_DESCRIBE_STRUCT(AttributionTokens, (), (adjust_token, event_adv_token, event_active_token))

/// The payload of OrbenoApp::Init. Making one logs that GetInitState has replaced it.
struct OrbenoConfig : AttributionTokens {
    OrbenoConfig(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                 std::string topon_appid, std::string topon_appkey, std::string topon_rewordvideo,
                 std::string topon_interstitial, std::string tapjoy_sdkkey, std::string ironsource_appkey);

    std::string topon_appid;
    std::string topon_appkey;
    std::string topon_rewordvideo;
    std::string topon_interstitial;
    std::string tapjoy_sdkkey;
    std::optional<std::string> tapjoy_offerwall;
    std::string ironsource_appkey;
};
BOOST_DESCRIBE_STRUCT(OrbenoConfig, (AttributionTokens),
                      (topon_appid, topon_appkey, topon_rewordvideo, topon_interstitial, tapjoy_sdkkey,
                       tapjoy_offerwall, ironsource_appkey))

/// The payload of OrbenoApp::InitByMAX.
struct OrbenoConfigMAX : AttributionTokens {
    OrbenoConfigMAX(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                    std::string appkey, std::string rewordvideo, std::string interstitial, std::string tapjoy_sdkkey,
                    std::string ironsource_appkey);

    std::string appkey;
    std::string rewordvideo;
    std::string interstitial;
    std::string tapjoy_sdkkey;
    std::optional<std::string> tapjoy_offerwall;
    std::string ironsource_appkey;
};
BOOST_DESCRIBE_STRUCT(OrbenoConfigMAX, (AttributionTokens),
                      (appkey, rewordvideo, interstitial, tapjoy_sdkkey, tapjoy_offerwall, ironsource_appkey))

/// The payload of OrbenoApp::InitByIS. Making one logs that GetInitState has replaced it.
struct OrbenoConfigIS : AttributionTokens {
    /// Filled from the Android values of OrbenoSettings.
    OrbenoConfigIS();
    OrbenoConfigIS(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                   std::string appkey, std::string tapjoy_sdkkey);

    std::string appkey;
    std::string tapjoy_sdkkey;
    std::optional<std::string> tapjoy_offerwall;
    std::optional<std::string> admob_openadid;
    bool isAutoOpenAd = false;
    std::optional<std::string> rewordvideo;
    std::optional<std::string> interstitial;
    std::optional<std::string> banner;
};
BOOST_DESCRIBE_STRUCT(OrbenoConfigIS, (AttributionTokens),
                      (appkey, tapjoy_sdkkey, tapjoy_offerwall, admob_openadid, isAutoOpenAd, rewordvideo, interstitial,
                       banner))

}  // namespace tilewyrm::OrbenoSDK
