#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tilewyrm {

/// The writing system of each character, as an ISO 15924 tag. Digits, punctuation, blanks and marks belong to no
/// script of their own, so they take the one before them, or else the one after.
std::vector<uint32_t> ScriptsOf(std::u32string_view characters);

/// Whether a text of this script looks the same when each character is set apart, as a text that is cut to fit is.
bool IsSetLetterByLetter(uint32_t script);

}  // namespace tilewyrm
