#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tilewyrm {

/// Reads decimal digits with at most one sign before them and white space around them.
std::optional<int64_t> ParseWholeNumber(std::string_view text);

}  // namespace tilewyrm
