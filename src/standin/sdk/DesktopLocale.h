#pragma once

#include <string>
#include <string_view>

namespace tilewyrm {

/// A locale of the desktop, in the terms that Android uses for one.
struct DesktopLocale {
    std::string language = "en";
    std::string script;
    std::string country = "US";

    /// Reads a POSIX name ("zh_TW.UTF-8") or a language tag ("zh-Hant-TW"); anything else is US English.
    static DesktopLocale Parse(std::string_view name);
    /// The language that the user's environment asks programs to speak.
    static DesktopLocale FromEnvironment();

    /// The BCP 47 tag.
    std::string Tag() const;
    /// The language's name in English, or its code when the game knows no name for it.
    std::string EnglishName() const;
};

}  // namespace tilewyrm
