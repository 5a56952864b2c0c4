/*
 * Asks Android, through Java, for the device's language and turns the answer into the player's
 * text language. LanageEVENT is the path that changes the record: it takes the locale tag, maps it
 * to a LanguageType, narrows that to a language the screens speak, and reports the raw tag.
 * Without Java the two language queries answer "English".
 */
#include "framework/text/GetSystemLanguageWrapper.h"

#include "engine/java/Java.h"
#include "framework/record/DataManager.h"
#include "framework/text/LanguageType.h"
#include "framework/util/SDKCustomEventName.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm::GetSystemLanguageWrapper {
namespace {

constexpr char kLocaleClass[] = "java.util.Locale";
constexpr char kLanguageWithoutJava[] = "English";

struct HostActivity {
    JavaObjectPtr object;
};

}  // namespace

void LanageEVENT() {
    const std::string tag = GetSystemLanguage_STCN();
    // "zh-Hant-TW" becomes TW and is stored as 1. "vi-VN" becomes VN, which the screens do not
    // speak, and is stored as 2, English. An empty tag and the "English" given without Java match
    // no listed tag and also end as 2.
    Player().curLanguage = TextLanguageOf(LanguageOfLocale(tag));
    OrbenoSDK::OrbenoApp::CustomEvent(SDKCustomEventName::AutoLanguage, tag);
}

std::string GetSystemLanguage_STCN() {
    if (!Java::Available()) return kLanguageWithoutJava;
    // Java gives null for an activity, a locale or a tag that is not there yet; that is a device without a tag.
    const JavaObjectPtr activity = ActivityContext();
    const JavaObjectPtr locale = activity ? Java::ActivityLocale(*activity) : nullptr;
    const JavaValue tag = locale ? locale->Call("toLanguageTag") : JavaValue();
    return JavaIsNull(tag) ? "" : JavaCast<std::string>(tag);
}

std::string GetSystemLanguage() {
    if (!Java::Available()) return kLanguageWithoutJava;
    const auto locale = JavaCast<JavaObjectPtr>(Java::CallStatic(kLocaleClass, "getDefault"));
    // Passing the US locale makes Java give the name in English instead of in the device's own
    // language.
    return JavaCast<std::string>(locale->Call("getDisplayLanguage", {Java::GetStatic(kLocaleClass, "US")}));
}

JavaObjectPtr ActivityContext() {
    JavaObjectPtr& activity = Engine::Service<HostActivity>().object;
    // A null result is not kept as an answer: the next call asks again until an activity is there.
    if (!activity) activity = Java::CurrentActivity();
    return activity;
}

std::string CurClassText(int type) {
    const auto language = static_cast<LanguageType>(type);
    // The range test must come before ColumnOf, which throws on a number outside the enum.
    if (type < 0 || type >= kLanguageCount || language == LanguageType::TH) return "";
    // The name rows follow column order, not LanguageType order. Type 5 is ES, whose column is 9,
    // so the ninth row after the first name is read: "Español".
    return Utility::GetLanguage(TextId::kFirstLanguageName + static_cast<int>(ColumnOf(language)));
}

}  // namespace tilewyrm::GetSystemLanguageWrapper
