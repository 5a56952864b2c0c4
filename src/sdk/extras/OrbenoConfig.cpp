/*
 * Fills the configurations that the Init calls of `OrbenoApp` turn into JSON. Each constructor
 * passes three attribution tokens to the shared base and keeps the keys of its own ad setup.
 * `OrbenoConfigIS` can also build itself from `OrbenoSettings`.
 */
#include "sdk/extras/OrbenoConfig.h"

#include "engine/core/Log.h"
#include "sdk/extras/OrbenoSettings.h"

namespace tilewyrm::OrbenoSDK {
namespace {

// Says in Chinese that the SDK now initialises itself when the app starts, that no manual call is
// needed, and that `GetInitState` gives the result.
constexpr std::string_view kStartsItselfNotice =
    "* 注意:新版本已在APP启动时自动初始化 无需再手动初始化 请调用 GetInitState 接口获取SDK初始化结果";

}  // namespace

// The parameters are all strings, so two swapped arguments still compile; keep to the declared
// order.
OrbenoConfig::OrbenoConfig(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                           std::string topon_appid, std::string topon_appkey, std::string topon_rewordvideo,
                           std::string topon_interstitial, std::string tapjoy_sdkkey, std::string ironsource_appkey)
    : AttributionTokens{std::move(adjust_token), std::move(event_adv_token), std::move(event_active_token)},
      topon_appid(std::move(topon_appid)),
      topon_appkey(std::move(topon_appkey)),
      topon_rewordvideo(std::move(topon_rewordvideo)),
      topon_interstitial(std::move(topon_interstitial)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)),
      ironsource_appkey(std::move(ironsource_appkey)) {
    // Logged as an error, yet the object is complete and usable.
    Log::Error(kStartsItselfNotice);
}

OrbenoConfigMAX::OrbenoConfigMAX(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                                 std::string appkey, std::string rewordvideo, std::string interstitial,
                                 std::string tapjoy_sdkkey, std::string ironsource_appkey)
    : AttributionTokens{std::move(adjust_token), std::move(event_adv_token), std::move(event_active_token)},
      appkey(std::move(appkey)),
      rewordvideo(std::move(rewordvideo)),
      interstitial(std::move(interstitial)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)),
      ironsource_appkey(std::move(ironsource_appkey)) {}

OrbenoConfigIS::OrbenoConfigIS(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                               std::string appkey, std::string tapjoy_sdkkey)
    : AttributionTokens{std::move(adjust_token), std::move(event_adv_token), std::move(event_active_token)},
      appkey(std::move(appkey)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)) {
    Log::Error(kStartsItselfNotice);
}

// The tokens and keys go through the other constructor, which also logs the notice. The fields set
// in the body are ones that constructor does not take, so a caller who uses it directly must fill
// them in afterwards.
OrbenoConfigIS::OrbenoConfigIS()
    : OrbenoConfigIS(OrbenoSettings::AndAdjustToken.Get(), OrbenoSettings::AndEventAdvToken.Get(),
                     OrbenoSettings::AndEventActiveToken.Get(), OrbenoSettings::AndAppkey.Get(),
                     OrbenoSettings::AndTapjoykey.Get()) {
    admob_openadid = OrbenoSettings::AndAdmobOpenAdId.Get();
    isAutoOpenAd = OrbenoSettings::AndAdmobIsAutoOpenAd.Get();
    rewordvideo = OrbenoSettings::AndRewordVideo.Get();
    interstitial = OrbenoSettings::AndIntersVideo.Get();
    banner = OrbenoSettings::AndBanner.Get();
}

}  // namespace tilewyrm::OrbenoSDK
