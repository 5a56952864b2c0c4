/*
 * Turns the game's requests into static calls on one Java class, named by `kSdkClass`. Nearly all
 * of them go through `Call`, which wraps the arguments; yes-or-no answers come back through
 * `IsTrue`, and listeners travel as ordinary arguments for later results. Configurations, orders
 * and cash-out options cross as JSON text. `GenerateOrderNo` and `GetLocale` work without the SDK
 * class, and no state is kept here between calls.
 */
#include "sdk/OrbenoApp.h"

#include <chrono>
#include <ctime>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/java/Java.h"
#include "sdk/Order.h"
#include "sdk/extras/CashoutCallbackListener.h"
#include "sdk/extras/GetGoldCashOutListener.h"
#include "sdk/extras/OnGetOfferwallListener.h"
#include "sdk/extras/OnOfferwallListener.h"
#include "sdk/extras/OrbenoConfig.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/OnPayListener.h"
#include "sdk/listeners/OnRewardListener.h"
#include "sdk/listeners/SDKCallbackListener.h"

namespace tilewyrm::OrbenoSDK {
namespace {

// Days from 1 January of the year 1 to 1 January 1970 in the Gregorian calendar.
constexpr std::chrono::days kYearOneToUnixEpoch{719'162};
constexpr int kOrderSuffixes = 9999;

// Arguments are taken by value and moved into the list in the order given, which is the order the
// Java method receives them. Enums are cast to int by the callers before they get here.
template <class... Arguments>
JavaValue Call(std::string_view method, Arguments... arguments) {
    return Java::CallStatic(kSdkClass, method, {JavaValue(std::move(arguments))...});
}

// Whatever does not equal a boolean true counts as no.
bool IsTrue(const JavaValue& answer) {
    return answer == JavaValue(true);
}

void InitWith(Json payload, std::shared_ptr<SDKCallbackListener> listener) {
    // The SDK must get the payload before the loop below overwrites its secrets; after that only
    // the masked copy is logged. Masking goes by the end of the name, so `topon_appkey` is hidden
    // and `topon_appid` is not. A new secret field needs one of these two endings.
    Call("init", JsonText(payload), std::move(listener));
    for (auto& [name, value] : payload.items()) {
        if (name.ends_with("token") || name.ends_with("key")) value = kMasked;
    }
    Log::Info("OrbenoApp_Init: " + JsonText(payload));
}

int64_t LocalTicksSinceYearOne() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const double now = Device::UnixTime();
    const auto wholeSeconds = static_cast<std::time_t>(now);
    std::tm local{};
    // Needed only for `tm_gmtoff`, the offset from UTC in seconds, with daylight saving included.
    localtime_r(&wholeSeconds, &local);
    const auto sinceEpoch = std::chrono::round<Ticks>(std::chrono::duration<double>(now));
    // At Unix time 0 in a zone one hour ahead of UTC, this gives 621355968000000000 + 36000000000
    // = 621356004000000000.
    return (kYearOneToUnixEpoch + sinceEpoch + std::chrono::seconds(local.tm_gmtoff)).count();
}

}  // namespace

void OrbenoApp::GetInitState(std::shared_ptr<SDKCallbackListener> listener) {
    Call("GetInitState", std::move(listener));
    Log::Info("OrbenoApp_GetInitState ");
}

void OrbenoApp::Init(const OrbenoConfig& config, std::shared_ptr<SDKCallbackListener> listener) {
    InitWith(ToJson(config), std::move(listener));
}

void OrbenoApp::InitByMAX(const OrbenoConfigMAX& config, std::shared_ptr<SDKCallbackListener> listener) {
    InitWith(ToJson(config), std::move(listener));
}

void OrbenoApp::InitByIS(const OrbenoConfigIS& config, std::shared_ptr<SDKCallbackListener> listener) {
    InitWith(ToJson(config), std::move(listener));
}

void OrbenoApp::GuestLogin(std::shared_ptr<OnLoginListener> listener) {
    Call("GuestLogin", std::move(listener));
}

void OrbenoApp::Login(bool canClose, std::shared_ptr<OnLoginListener> listener) {
    Call("Login", canClose, std::move(listener));
}

bool OrbenoApp::CheckLogin() {
    return IsTrue(Call("CheckLogin"));
}

void OrbenoApp::Logout() {
    Call("Logout");
}

void OrbenoApp::LevelEvent(const std::string& name, EventValue value) {
    // The order must match `EventValue`: PASS is 1 and picks the second name. A value outside the
    // enum makes `at` throw.
    constexpr std::array kNames{"ENTER", "PASS", "FAIL"};
    Call("Event", "LEVEL", name, kNames.at(static_cast<size_t>(value)));
}

void OrbenoApp::CustomEvent(const std::string& name, const std::string& value) {
    Call("Event", "CUSTOM", name, value);
}

bool OrbenoApp::RewardAdIsReady(const std::string& eventKey) {
    return IsTrue(Call("RewardAdIsReady", eventKey));
}

void OrbenoApp::ShowRewardVideoAd(const std::string& eventKey, std::shared_ptr<OnRewardListener> listener) {
    Call("ShowRewardVideoAd", eventKey, std::move(listener));
}

bool OrbenoApp::InterstitialIsReady(const std::string& eventKey) {
    return IsTrue(Call("InterstitialIsReady", eventKey));
}

bool OrbenoApp::InterstitialSafeIsReady(const std::string& eventKey) {
    // Same Java method as `InterstitialIsReady`, with an extra true that selects the safe variant.
    return IsTrue(Call("InterstitialIsReady", eventKey, true));
}

void OrbenoApp::ShowInterstitialAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener) {
    Call("ShowInterstitialAd", eventKey, std::move(listener));
}

void OrbenoApp::ShowInterstitialSafeAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener) {
    // The flag stands between the key and the listener; the Java side takes its arguments by
    // position.
    Call("ShowInterstitialAd", eventKey, true, std::move(listener));
}

void OrbenoApp::LoadOpenAd() {
    Call("LoadOpenAd");
}

void OrbenoApp::ShowOpenAd() {
    Call("ShowOpenAd");
}

void OrbenoApp::CreateBanner(int width, int height, bool isbottom, int margin, int left) {
    Call("CreateBanner", width, height, isbottom, margin, left);
}

void OrbenoApp::ClearBanner() {
    Call("ClearBanner");
}

void OrbenoApp::showMediationDebugger() {
    Call("showMediationDebugger");
}

std::string OrbenoApp::GenerateOrderNo() {
    // The suffix is not padded, so 7 adds one digit and 1234 adds four, and the length varies. Two
    // numbers made in the same tick differ only if their suffixes do.
    return fmt::format("{}{}", LocalTicksSinceYearOne(), Random::Range(0, kOrderSuffixes));
}

bool OrbenoApp::CanPay() {
    return IsTrue(Call("CanPay"));
}

void OrbenoApp::Pay(const Order& order, std::shared_ptr<OnPayListener> listener) {
    Call("Pay", JsonText(ToJson(order)), std::move(listener));
}

void OrbenoApp::GetPurchased(const std::string& /*pid*/, const std::shared_ptr<OnGetPurchasedListener>& /*listener*/) {}

void OrbenoApp::AppReview() {
    Call("GGAppReview");
}

void OrbenoApp::ShowOfferwall(OfferWallType ty, std::shared_ptr<OnOfferwallListener> listener) {
    // Sent as a number, Ironsource 0 and Tapjoy 1, so reordering the enum changes what the SDK is
    // asked for.
    Call("ShowOfferwall", static_cast<int>(ty), std::move(listener));
}

void OrbenoApp::GetOfferwall(OfferWallType ty, std::shared_ptr<OnGetOfferwallListener> listener) {
    Call("GetOfferwall", static_cast<int>(ty), std::move(listener));
}

void OrbenoApp::GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener) {
    Call("GetGoldCashOut", std::move(listener));
}

void OrbenoApp::Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                        std::shared_ptr<CashoutCallbackListener> listener) {
    // `data` has its own gold, days, watch and amount. Both sets are sent, and nothing here
    // compares them.
    Call("CashOut", JsonText(ToJson(data)), gold, days, watch, amount, std::move(listener));
    Log::Info(fmt::format("OrbenoApp_CashOut: {}", amount));
}

void OrbenoApp::PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                            CashoutType cashouttype, double amount) {
    // The type crosses as its position in the enum: Gold 0, Paypal 1, Amazon 2.
    Call("PostCashOut", account, name, email, static_cast<int>(cashouttype), amount);
}

void OrbenoApp::Vibrator(const std::vector<int64_t>& longArray) {
    Call("Vibrator", longArray);
}

std::string OrbenoApp::GetLocale() {
    const JavaObjectPtr activity = Java::CurrentActivity();
    const JavaObjectPtr locale = activity ? Java::ActivityLocale(*activity) : nullptr;
    // A missing activity also ends here, since it leaves `locale` null. A locale without a region
    // passes this check, and Java then gives an empty country code.
    if (!locale) throw JavaError("the device gives no locale");
    return JavaCast<std::string>(locale->Call("getCountry"));
}

}  // namespace tilewyrm::OrbenoSDK
