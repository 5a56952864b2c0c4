#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

constexpr int kMaxJsonDepth = 64;

/// Parses untrusted text. Gives nothing when it is malformed or nested deeply enough to exhaust the stack.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text of a value. Bytes that are not UTF-8 are replaced instead of throwing.
std::string JsonText(const Json& value);

/// Reads a whole file; throws an Error that names the file when it is missing or malformed.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace tilewyrm
