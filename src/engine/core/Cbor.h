#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// The binary form of a JSON value.
std::string ToCbor(const Json& value);

/// Reads untrusted bytes. Gives nothing when they are malformed or nested deeply enough to exhaust the stack.
std::optional<Json> ParseCbor(std::string_view bytes);

}  // namespace tilewyrm
