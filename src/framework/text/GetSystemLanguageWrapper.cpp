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
    JavaObjectPtr object = Java::CurrentActivity();
};

}  // namespace

void LanageEVENT() {
    const std::string tag = GetSystemLanguage_STCN();
    Player().curLanguage = TextLanguageOf(LanguageOfLocale(tag));
    OrbenoSDK::OrbenoApp::CustomEvent(SDKCustomEventName::AutoLanguage, tag);
}

std::string GetSystemLanguage_STCN() {
    if (!Java::Available()) return kLanguageWithoutJava;
    return JavaCast<std::string>(Java::ActivityLocale(ActivityContext())->Call("toLanguageTag"));
}

std::string GetSystemLanguage() {
    if (!Java::Available()) return kLanguageWithoutJava;
    const auto locale = JavaCast<JavaObjectPtr>(Java::CallStatic(kLocaleClass, "getDefault"));
    return JavaCast<std::string>(locale->Call("getDisplayLanguage", {Java::GetStatic(kLocaleClass, "US")}));
}

JavaObject& ActivityContext() {
    return *Engine::Service<HostActivity>().object;
}

std::string CurClassText(int type) {
    const auto language = static_cast<LanguageType>(type);
    if (type < 0 || type >= kLanguageCount || language == LanguageType::TH) return "";
    return Utility::GetLanguage(TextId::kFirstLanguageName + static_cast<int>(ColumnOf(language)));
}

}  // namespace tilewyrm::GetSystemLanguageWrapper
