/*
 * Tests names for visible content and flattens them to one bounded line.
 */
#include "framework/settings/PlayerName.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/text/Clusters.h"

namespace tilewyrm {

bool IsEmptyName(std::string_view name) {
    return ShowsNothing(name);
}

std::string OneLineName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    // Works on decoded characters, before the cut, so a line break counts as blanks towards the
    // limit.
    std::ranges::replace_if(characters, IsControl, U' ');
    return FirstClusters(EncodeUtf8(characters), kLongestShownName);
}

}  // namespace tilewyrm
