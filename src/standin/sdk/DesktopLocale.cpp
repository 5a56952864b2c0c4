/*
 * Turns the desktop's locale names into the language, script and country that Android would
 * report. FromEnvironment picks one name from the environment and passes it to Parse, which cuts
 * it into parts and tells them apart by length alone; Tag and EnglishName put the result back into
 * text.
 */
#include "standin/sdk/DesktopLocale.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <cstdlib>
#include <utility>
#include <vector>

namespace tilewyrm {
namespace {

constexpr size_t kScriptLength = 4;

constexpr std::pair<std::string_view, std::string_view> kEnglishNames[] = {
    {"de", "German"},  {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},     {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"th", "Thai"},    {"tr", "Turkish"},  {"zh", "Chinese"}, {"vi", "Vietnamese"}};

/// Languages and countries are two or three characters long, which rules out "C" and "POSIX".
bool IsCode(const std::string& part) {
    return part.size() == 2 || part.size() == 3;
}

}  // namespace

DesktopLocale DesktopLocale::Parse(std::string_view name) {
    std::vector<std::string> parts;
    // Encoding and modifier are cut off first: "zh_TW.UTF-8" becomes "zh" and "TW", and the script
    // rule below makes its tag "zh-Hant-TW". An empty name still yields one empty part, so front()
    // is there to be read.
    boost::split(parts, name.substr(0, name.find_first_of(".@")), boost::is_any_of("_-"));
    if (!IsCode(parts.front())) return {};
    DesktopLocale locale{boost::to_lower_copy(parts.front()), "", ""};
    // Parts of other lengths are skipped, and a later country replaces an earlier one. "es-419"
    // gets the country "419".
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == kScriptLength) {
            locale.script = boost::to_upper_copy(parts[i].substr(0, 1)) + boost::to_lower_copy(parts[i].substr(1));
        } else if (IsCode(parts[i])) {
            locale.country = boost::to_upper_copy(parts[i]);
        }
    }
    // A phone spells out which Chinese script it uses; a desktop leaves that to the country.
    if (locale.language == "zh" && locale.script.empty() && !locale.country.empty()) {
        const bool traditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        locale.script = traditional ? "Hant" : "Hans";
    }
    return locale;
}

DesktopLocale DesktopLocale::FromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset. The first one with content decides
        // even when Parse makes nothing of it: "C" there gives US English and the rest are not
        // asked.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view preferences = value;
            // LANGUAGE may hold a list, of which the first entry counts: "de:en" is read as "de".
            return Parse(preferences.substr(0, preferences.find(':')));
        }
    }
    return {};
}

std::string DesktopLocale::Tag() const {
    return language + (script.empty() ? "" : "-" + script) + (country.empty() ? "" : "-" + country);
}

std::string DesktopLocale::EnglishName() const {
    for (const auto& [code, name] : kEnglishNames) {
        if (code == language) return std::string(name);
    }
    return language;
}

}  // namespace tilewyrm
