/*
 * Holds the values of the settings record in two plain structs with their defaults, split by how
 * they are reached. OrbenoSettings inherits PlainFields and keeps PropertyFields as a private
 * member, and fills both from the same JSON object. The Boost.Describe lists make the members
 * known by name, so a field is declared in two places: in its struct and in the list after it.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

// The stored form of OrbenoSettings. The prefixes "and" and "ios" mark the values of the Android and the iOS build.

namespace tilewyrm::OrbenoSDK {

/// The URL schemes that open one app.
struct UrlSchemes {
    // May be empty: a default UrlSchemes names no scheme.
    std::vector<std::string> list;

    // Gives the list itself for changing, so it cannot be called on the constant records that
    // AppLinkSchemes.Get() returns. Change a copy of the whole list and pass that to Set, which
    // announces it.
    std::vector<std::string>& Schemes() { return list; }
};
// A member missing from this list compiles, but code that walks the description does not see it.
BOOST_DESCRIBE_STRUCT(UrlSchemes, (), (list))

/// The settings that are reached through properties, which announce their changes.
struct PropertyFields {
    // Indexes both `appIds` and `clientTokens`. It must be at least 0 and below the size of either
    // list, or AppId and ClientToken throw.
    int selectedAndroidAppIndex = 0;
    int selectedIOSAppIndex = 0;
    std::optional<std::string> ggclientId;
    // One entry, not an empty list, so that the default index 0 finds something in it.
    std::vector<std::string> clientTokens{""};
    // The "0" stands for no app: IsValidAppId turns it down like an empty id.
    std::vector<std::string> appIds{"0"};
    std::vector<std::string> appLabels{"App Name"};
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string androidKeystorePath;
    std::string iosURLSuffix;
    // One app without schemes, which matches the single entry in each of the other lists.
    std::vector<UrlSchemes> appLinkSchemes{UrlSchemes()};
    std::string uploadAccessToken;
    bool autoLogAppEventsEnabled = true;
    bool advertiserIDCollectionEnabled = true;
    std::string andAdjustToken;
    std::string andEventAdvToken;
    std::string andEventActiveToken;
    std::string andAppkey;
    std::string andRewordVideo;
    std::string andIntersVideo;
    std::string andBanner;
    std::string andtapjoy_sdkKey;
    std::string iosAdjustToken;
    std::string iosEventAdvToken;
    std::string iosEventActiveToken;
    std::string iosAppkey;
    std::string iosRewordVideo;
    std::string iosIntersVideo;
    std::string iosBanner;
    std::string iosTapjoykey;
    bool iosInAppPurchase = false;
    bool iosSignInWithApple = false;
    std::string andAdmobOpenAdId;
    // On by default, unlike `isAutoOpenAd` in OrbenoConfigIS, which starts as false.
    bool andAdmobIsAutoOpenAd = true;
    std::string iosAdmobOpenAdId;
    bool iosAdmobIsAutoOpenAd = true;
};
// The description carries each member under its C++ name, so renaming a field, odd spelling or
// not, also changes the name that such code sees.
BOOST_DESCRIBE_STRUCT(PropertyFields, (),
                      (selectedAndroidAppIndex, selectedIOSAppIndex, ggclientId, clientTokens, appIds, appLabels,
                       cookie, logging, status, xfbml, frictionlessRequests, androidKeystorePath, iosURLSuffix,
                       appLinkSchemes, uploadAccessToken, autoLogAppEventsEnabled, advertiserIDCollectionEnabled,
                       andAdjustToken, andEventAdvToken, andEventActiveToken, andAppkey, andRewordVideo, andIntersVideo,
                       andBanner, andtapjoy_sdkKey, iosAdjustToken, iosEventAdvToken, iosEventActiveToken, iosAppkey,
                       iosRewordVideo, iosIntersVideo, iosBanner, iosTapjoykey, iosInAppPurchase, iosSignInWithApple,
                       andAdmobOpenAdId, andAdmobIsAutoOpenAd, iosAdmobOpenAdId, iosAdmobIsAutoOpenAd))

/// The ids and keys of the mediated ad networks, which are read and written directly.
struct PlainFields {
    // Optional, so that a missing id can be told from an empty one; the texts below have no such
    // state and start empty.
    std::optional<std::string> andfacebookappId;
    std::optional<std::string> iosfacebookappId;
    std::string andfacebook_placement_ids;
    std::string andapplovin_sdk_key;
    std::string andadcolony_appId;
    std::string andadcolony_allZoneIds;
    std::string andmintegral_appId;
    std::string andmintegral_appKey;
    std::string andpangle_app_id;
    std::string andvungle_appId;
    std::string andinmobi_accountid;
    std::string andplexi_gameId;
    std::string andironsource_applicationKey;
    std::string andchartboost_appId;
    std::string andchartboost_appSignature;
    std::string andfyber_appID;
    std::string andapplovin_rew;
    std::string andapplovin_int;
    std::string andAdmobAppId;
    std::string iosAdmobAppId;
    std::string iosapplovin_rew;
    std::string iosapplovin_int;
    std::string iosapplovin_sdk_key;
};
// These names share one JSON object with those of PropertyFields, so a new field needs a name that
// neither struct uses yet.
BOOST_DESCRIBE_STRUCT(PlainFields, (),
                      (andfacebookappId, iosfacebookappId, andfacebook_placement_ids, andapplovin_sdk_key,
                       andadcolony_appId, andadcolony_allZoneIds, andmintegral_appId, andmintegral_appKey,
                       andpangle_app_id, andvungle_appId, andinmobi_accountid, andplexi_gameId,
                       andironsource_applicationKey, andchartboost_appId, andchartboost_appSignature, andfyber_appID,
                       andapplovin_rew, andapplovin_int, andAdmobAppId, iosAdmobAppId, iosapplovin_rew, iosapplovin_int,
                       iosapplovin_sdk_key))

}  // namespace tilewyrm::OrbenoSDK
