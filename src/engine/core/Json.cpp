/*
 * Turns JSON text and files into values and back. Both ways of reading first scan the brackets, so
 * that text nested too deeply is refused before a value is built. A failure comes back as an empty
 * result for text, and as an Error naming the file for files.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace tilewyrm {
namespace {

// The parser could report depth through a callback, but that takes time by the square of a list's length.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        // Skips the escaped character, so that an escaped quote does not end the string and expose
        // its brackets to the count.
        if (letter == '\\') ++i;
        if (letter == '"') quoted = !quoted;
        if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        // The 64th open bracket passes and the 65th throws.
        if (depth > kMaxJsonDepth) throw Error("values are nested more than {} deep", kMaxJsonDepth);
    }
}

Json ParseBounded(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    try {
        return ParseBounded(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJsonFile(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw Error("{}: the file is missing or unreadable", file.string());
    try {
        return ParseBounded(*text);
    } catch (const std::exception& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

}  // namespace tilewyrm
