#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tilewyrm {

/// Reads a text that is a decimal number of this type and nothing else.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// More lenient: reads decimal digits with at most one sign before them and white space around them.
std::optional<int64_t> ParseWholeNumber(std::string_view text);

}  // namespace tilewyrm
