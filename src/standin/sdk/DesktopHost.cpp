#include "standin/sdk/DesktopHost.h"

#include <fmt/core.h>

#include "engine/java/Java.h"
#include "engine/java/JavaMethods.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kLocaleClass = "java.util.Locale";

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
    std::map<std::string, JavaValue, std::less<>> fields;
};

JavaObjectPtr LocaleObject(const DesktopLocale& locale) {
    auto object = std::make_shared<HostObject>();
    object->methods.Add("toLanguageTag", [locale] { return locale.Tag(); });
    object->methods.Add("getCountry", [locale] { return locale.country; });
    object->methods.Add("getDisplayLanguage", [locale](const JavaObjectPtr&) { return locale.EnglishName(); });
    return object;
}

JavaObjectPtr ObjectWithGetter(std::string getter, const JavaObjectPtr& result) {
    auto object = std::make_shared<HostObject>();
    object->methods.Add(std::move(getter), [result] { return result; });
    return object;
}

JavaObjectPtr ActivityObject(const DesktopLocale& locale) {
    auto configuration = std::make_shared<HostObject>();
    configuration->fields["locale"] = LocaleObject(locale);
    return ObjectWithGetter("getResources", ObjectWithGetter("getConfiguration", configuration));
}

}  // namespace

JavaValue DesktopHost::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    if (className == kLocaleClass && method == "getDefault" && arguments.empty()) return LocaleObject(locale);
    throw JavaError(fmt::format("no such method: {}.{}", className, JavaSignature(method, arguments)));
}

JavaValue DesktopHost::GetStatic(std::string_view className, std::string_view field) {
    if (className == Java::kActivityClass && field == "currentActivity") return ActivityObject(locale);
    if (className == kLocaleClass && field == "US") return LocaleObject(DesktopLocale::Parse("en-US"));
    throw JavaError(fmt::format("no such field: {}.{}", className, field));
}

}  // namespace tilewyrm
