/*
 * Opens an app's page in a store app through an Android intent. JumpToAppStore does so for this
 * game's own package in Google Play. Without Java nothing happens, and a JavaError on the way is
 * logged, so callers never learn whether the page opened.
 */
#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "server/Network.h"
#include "server/client/AppFacts.h"

namespace tilewyrm::OrbenoFW {

void Network::JumpToAppStore() {
    RateToOther(AppFacts::Package(), "com.android.vending");
}

void Network::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    constexpr std::string_view kIntentClass = "android.content.Intent";
    if (!Java::Available()) return;
    try {
        const JavaObjectPtr intent = Java::New(kIntentClass);
        intent->Call("setAction", {Java::GetStatic(kIntentClass, "ACTION_VIEW")});
        const std::string link = "market://details?id=" + Url::Escape(appPkg);
        intent->Call("setData", {Java::CallStatic("android.net.Uri", "parse", {link})});
        // Limits the intent to the given store; otherwise another app that handles market links
        // could answer.
        intent->Call("setPackage", {marketPkg});
        const JavaObjectPtr activity = Java::CurrentActivity();
        if (!activity) throw JavaError("there is no activity");
        activity->Call("startActivity", {intent});
    } catch (const JavaError& error) {
        Log::Warning(fmt::format("the store page cannot be opened: {}", error.what()));
    }
}

}  // namespace tilewyrm::OrbenoFW
