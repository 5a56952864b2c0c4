#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace tilewyrm {
namespace {

Json ParseBounded(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw Error("values are nested more than {} deep", kMaxJsonDepth);
        return true;
    });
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
