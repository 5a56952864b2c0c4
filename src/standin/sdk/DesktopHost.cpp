/*
 * Answers the game's Java calls from small objects made of named lambdas and fields. New,
 * CallStatic and GetStatic compare class and member names with a short list, build the matching
 * object on the spot and throw a JavaError for whatever is not on it. The game then walks on
 * through the returned objects, for instance from the activity to its resources, their
 * configuration and its locale. The one state kept between calls is the locale given at
 * construction.
 */
#include "standin/sdk/DesktopHost.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/java/JavaMethods.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kLocaleClass = "java.util.Locale";
constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr std::string_view kUriClass = "android.net.Uri";

struct HostObject final : JavaObject {
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        return methods.Call(method, arguments);
    }

    JavaValue Get(std::string_view field) override {
        const auto found = fields.find(field);
        if (found == fields.end()) throw JavaError(fmt::format("no such field: {}", field));
        return found->second;
    }

    JavaMethods methods;
    // The transparent std::less<> lets Get search with a string_view without building a string
    // first.
    std::map<std::string, JavaValue, std::less<>> fields;
};

JavaObjectPtr LocaleObject(const DesktopLocale& locale) {
    auto object = std::make_shared<HostObject>();
    object->methods.Add("toLanguageTag", [locale] { return locale.Tag(); });
    object->methods.Add("getCountry", [locale] { return locale.country; });
    // The argument, the locale to name the language in, is ignored: the name comes back in English
    // whatever was asked for.
    object->methods.Add("getDisplayLanguage", [locale](const JavaObjectPtr&) { return locale.EnglishName(); });
    return object;
}

// The getter holds its own copy of the result, so it can outlive the caller's variable and returns
// the same value at each call.
template <class Result>
std::shared_ptr<HostObject> ObjectWithGetter(std::string getter, const Result& result) {
    auto object = std::make_shared<HostObject>();
    object->methods.Add(std::move(getter), [result] { return result; });
    return object;
}

std::string TextOf(const JavaObjectPtr& object) {
    return JavaCast<std::string>(object->Call("toString"));
}

/// All that an intent can do here is say what it was given.
JavaObjectPtr IntentObject() {
    auto intent = std::make_shared<HostObject>();
    // Shared by the four lambdas, so the text lives as long as they do. Each setter appends in the
    // order of the calls: setAction("A") and then setPackage("p") make "Intent act=A pkg=p".
    auto text = std::make_shared<std::string>("Intent");
    intent->methods.Add("setAction", [text](const std::string& action) { *text += " act=" + action; });
    intent->methods.Add("setData", [text](const JavaObjectPtr& uri) { *text += " dat=" + TextOf(uri); });
    intent->methods.Add("setPackage", [text](const std::string& package) { *text += " pkg=" + package; });
    intent->methods.Add("toString", [text] { return *text; });
    return intent;
}

JavaObjectPtr ActivityObject(const DesktopLocale& locale) {
    auto configuration = std::make_shared<HostObject>();
    configuration->fields["locale"] = LocaleObject(locale);
    // Result is spelled out because it would otherwise be deduced as a pointer to HostObject, and
    // the getter would not return the JavaObjectPtr that callers of Java methods deal in.
    const JavaObjectPtr resources = ObjectWithGetter<JavaObjectPtr>("getConfiguration", configuration);
    auto activity = ObjectWithGetter("getResources", resources);
    activity->methods.Add("startActivity",
                          [](const JavaObjectPtr& intent) { Log::Info("a phone would now open: " + TextOf(intent)); });
    return activity;
}

}  // namespace

JavaObjectPtr DesktopHost::New(std::string_view className, const JavaArguments& arguments) {
    if (className == kIntentClass && arguments.empty()) return IntentObject();
    throw JavaError(fmt::format("no such constructor: {}", JavaSignature(className, arguments)));
}

JavaValue DesktopHost::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    if (className == kLocaleClass && method == "getDefault" && arguments.empty()) return LocaleObject(locale);
    if (className == kUriClass && method == "parse" && arguments.size() == 1) {
        // A parsed address is no more than an object whose toString gives the text back; nothing
        // checks its form.
        return JavaObjectPtr(ObjectWithGetter("toString", JavaCast<std::string>(arguments[0])));
    }
    throw JavaError(fmt::format("no such method: {}.{}", className, JavaSignature(method, arguments)));
}

JavaValue DesktopHost::GetStatic(std::string_view className, std::string_view field) {
    // Built anew at each read, so two reads give different objects with equal content.
    if (className == Java::kActivityClass && field == "currentActivity") return ActivityObject(locale);
    if (className == kLocaleClass && field == "US") return LocaleObject(DesktopLocale::Parse("en-US"));
    if (className == kIntentClass && field == "ACTION_VIEW") return "android.intent.action.VIEW";
    throw JavaError(fmt::format("no such field: {}.{}", className, field));
}

}  // namespace tilewyrm
