/*
 * Registers a lambda for each SDK method the game calls and lets CallStatic route calls to them by
 * name and arguments. What needs the player goes out as a prompt signal carrying an answer
 * callback; what needs no decision is answered at once. Either way the listener hears of it
 * through Report, which hands the call to the report thread. The settings are read once, at
 * construction, so ad readiness and attribution stay the same for the life of the object.
 */
#include "standin/sdk/DesktopSdk.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Settings.h"
#include "engine/java/Java.h"
#include "sdk/Order.h"
#include "sdk/listeners/Listener.h"
#include "standin/sdk/GuestId.h"

namespace tilewyrm {
namespace {

using Text = const std::string&;
using Kind = SdkPrompt::Kind;

constexpr int kLoggedIn = 1;
constexpr int kLoginFailed = -1;
constexpr int kPaymentCancelled = -2;
constexpr double kDemoRevenue = 0;

const Settings& StandinSettings() {
    return Settings::Get("standin");
}

}  // namespace

DesktopSdk& DesktopSdk::Install(std::string_view locale) {
    auto sdk =
        std::make_unique<DesktopSdk>(locale.empty() ? DesktopLocale::FromEnvironment() : DesktopLocale::Parse(locale));
    // Taken before the pointer is moved away. The caller gets a plain reference, while ownership
    // goes to Java::Install.
    DesktopSdk& installed = *sdk;
    Java::Install(std::move(sdk));
    return installed;
}

// The report thread is the last member, so it is destroyed first and delivers its waiting reports
// while the members their listeners may ask for still exist.
DesktopSdk::DesktopSdk(DesktopLocale locale)
    : DesktopHost(std::move(locale)),
      adsReady(StandinSettings().Flag("adsReady")),
      organic(StandinSettings().Flag("organic")),
      network(StandinSettings().Text("network")),
      reports(Engine::Config().lockstep) {
    AddAccountMethods();
    AddAdMethods();
    AddStoreMethods();
    AddOfferMethods();
    methods.Add("Event", [](Text kind, Text name, Text value) {
        Log::Info(fmt::format("analytics: {} {} {}", kind, name, value));
    });
    methods.Add("Vibrator", [](const std::vector<int64_t>& /*pattern*/) {});  // A desktop has nothing to shake.
}

JavaValue DesktopSdk::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    // Classes other than the SDK's own belong to the host, and calls to them do not show up in the
    // signal.
    if (className != OrbenoSDK::kSdkClass) return DesktopHost::CallStatic(className, method, arguments);
    // Emitted before the method runs, so those connected hear of a call even if carrying it out
    // throws.
    called.Emit(method, arguments);
    return methods.Call(method, arguments);
}

void DesktopSdk::AddAccountMethods() {
    methods.Add("GetInitState", [this](const Listener& listener) { ReportInitState(listener); });
    methods.Add("init", [this](Text /*payload*/, const Listener& listener) { ReportInitState(listener); });
    methods.Add("GuestLogin", [this](const Listener& listener) { LogIn(listener); });
    // The guest is the only account there is.
    methods.Add("Login", [this](bool /*canClose*/, const Listener& listener) { LogIn(listener); });
    methods.Add("CheckLogin", [this] { return loggedIn; });
    methods.Add("Logout", [this] { loggedIn = false; });
}

void DesktopSdk::AddAdMethods() {
    methods.Add("RewardAdIsReady", [this](Text) { return adsReady; });
    methods.Add("ShowRewardVideoAd", [this](Text, const Listener& listener) {
        prompted.Emit({Kind::RewardedAd, [this, listener](bool watched) {
                           // A refused ad reports nothing at all. The lambda holds its own copy of
                           // the listener, since the answer comes long after this call has
                           // returned.
                           if (watched) Report(listener, "onReward", {kDemoRevenue});
                       }});
    });

    methods.Add("InterstitialIsReady", [this](Text) { return adsReady; });
    // One name is registered twice, once for each parameter list, to serve calls with and without
    // the flag.
    methods.Add("InterstitialIsReady", [this](Text, bool /*safe*/) { return adsReady; });
    methods.Add("ShowInterstitialAd", [this](Text, const Listener& listener) { ShowUntilClosed(listener); });
    methods.Add("ShowInterstitialAd",
                [this](Text, bool /*safe*/, const Listener& listener) { ShowUntilClosed(listener); });

    methods.Add("LoadOpenAd", [this] { openAdLoaded = adsReady; });
    methods.Add("ShowOpenAd", [this] {
        // Taking the flag and clearing it in one step makes each load good for one showing; a
        // second ShowOpenAd without a LoadOpenAd does nothing. The prompt keeps its default
        // answer, so closing it reports nothing.
        if (std::exchange(openAdLoaded, false)) prompted.Emit({Kind::Interstitial});
    });

    // The strip keeps a size of its own: it is there to show where a banner would be.
    methods.Add("CreateBanner", [this](int /*width*/, int /*height*/, bool isBottom, int /*margin*/, int /*left*/) {
        bannerMoved.Emit(isBottom ? BannerPlace::Bottom : BannerPlace::Top);
    });
    methods.Add("ClearBanner", [this] { bannerMoved.Emit(BannerPlace::Hidden); });
    methods.Add("showMediationDebugger",
                [this] { Log::Info(fmt::format("mediation: network {}, ads ready: {}", network, adsReady)); });
}

void DesktopSdk::AddStoreMethods() {
    methods.Add("CanPay", [] { return true; });
    methods.Add("Pay", [this](Text order, const Listener& listener) { Pay(order, listener); });
    methods.Add("GGAppReview", [this] { prompted.Emit({Kind::Review}); });
}

// No money changes hands here, so there is nothing to earn and nothing to cash out.
void DesktopSdk::AddOfferMethods() {
    methods.Add("ShowOfferwall", [this](int /*type*/, const Listener& listener) { ShowUntilClosed(listener); });
    // Answered straight away with a credit of 0, without a prompt.
    methods.Add("GetOfferwall",
                [this](int /*type*/, const Listener& listener) { Report(listener, "onCredited", {0}); });
    methods.Add("GetGoldCashOut", [this](const Listener& listener) { Report(listener, "onResult", {"[]"}); });
    methods.Add("CashOut", [this](Text, int, int, int, double, const Listener& listener) {
        Report(listener, "onResult", {false});
    });
    methods.Add("PostCashOut", [](Text, Text, Text, int, double) { Log::Info("the desktop SDK pays nothing out"); });
}

void DesktopSdk::ReportInitState(const Listener& listener) {
    std::string attributionId;
    try {
        // Only the id derived from the guest id is reported here; the guest id itself goes out
        // through LogIn. The same data folder gives the same id at each start as long as its guest
        // file stays.
        attributionId = AttributionId(LoadOrCreateGuestId(Device::DataFolder()));
    } catch (const Error& error) {
        // The game must still hear that the SDK has started; its login fails and is tried again.
        Log::Warning(error.what());
    }
    Report(listener, "onResult", {attributionId, organic, network, std::string()});
}

void DesktopSdk::LogIn(const Listener& listener) {
    try {
        const std::string guestId = LoadOrCreateGuestId(Device::DataFolder());
        // Set before the report is posted, so a listener that asks CheckLogin from onSuccess is
        // told true. A failure to load the id skips this line and leaves the flag as it was.
        loggedIn = true;
        Report(listener, "onSuccess", {kLoggedIn, guestId});
    } catch (const Error& error) {
        Report(listener, "onFail", {kLoginFailed, error.what()});
    }
}

void DesktopSdk::ShowUntilClosed(const Listener& listener) {
    // Both answers close the ad, so the flag is ignored and onClosed is reported either way.
    prompted.Emit({Kind::Interstitial, [this, listener](bool) { Report(listener, "onClosed"); }});
}

void DesktopSdk::Pay(const std::string& orderJson, const Listener& listener) {
    // Text that does not parse is replaced by an empty Json, and the order is read from that
    // instead.
    const auto order = FromJson<OrbenoSDK::Order>(ParseJson(orderJson).value_or(Json()));
    // Holds the order by value, because the player answers after Pay has returned. Each answer
    // leads to exactly one report, onPayed or onError.
    const auto answer = [this, listener, order](bool paid) {
        if (paid) {
            Report(listener, "onPayed", {order.devOrderCode, order.productId});
        } else {
            Report(listener, "onError", {kPaymentCancelled, "the player cancelled the payment"});
        }
    };
    prompted.Emit({Kind::Payment, answer, order.productId});
}

void DesktopSdk::Report(Listener listener, std::string method, JavaArguments arguments) {
    // The arguments are moved into the task, as it may run once the caller's variables are gone.
    // Invoke therefore happens on the report thread, not on the caller's.
    reports.Post([listener = std::move(listener), method = std::move(method), arguments = std::move(arguments)] {
        listener->Invoke(method, arguments);
    });
}

}  // namespace tilewyrm
