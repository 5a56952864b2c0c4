#pragma once

#include "engine/java/JavaBridge.h"
#include "standin/sdk/DesktopLocale.h"

namespace tilewyrm {

/// Plays the few Android and Java classes through which the game learns the device's locale and opens a store page:
/// the activity with its resources and their configuration, java.util.Locale, and intents, which are only logged.
class DesktopHost : public JavaBridge {
public:
    explicit DesktopHost(DesktopLocale locale) : locale(std::move(locale)) {}

    JavaObjectPtr New(std::string_view className, const JavaArguments& arguments) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

private:
    DesktopLocale locale;
};

}  // namespace tilewyrm
