/*
 * Trims white space and one plus sign, then leaves the digits and the range to ParseNumber.
 */
#include "engine/core/Numbers.h"

namespace tilewyrm {

std::optional<int64_t> ParseWholeNumber(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
    // from_chars takes no plus sign; "+-5" keeps its own and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    return ParseNumber<int64_t>(text);
}

}  // namespace tilewyrm
