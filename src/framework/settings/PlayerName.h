#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tilewyrm {

/// When a player's name counts as none, and the one form in which every player's name is shown. Names come from
/// other players, the server and old saves, so none of them is taken as it stands.

/// Far more than any label shows; it only keeps an endless name away from the text layout.
inline constexpr size_t kLongestShownName = 32;

/// Nothing in it shows: it is empty, or holds only blanks and invisible characters such as direction marks.
bool IsEmptyName(std::string_view name);

/// On one line, each control character made a blank, and cut to `kLongestShownName` grapheme clusters.
std::string OneLineName(std::string_view name);

}  // namespace tilewyrm
