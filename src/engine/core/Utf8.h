#pragma once

#include <string>
#include <string_view>

namespace tilewyrm {

/// The characters of a text. Each byte that is not UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

}  // namespace tilewyrm
