#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "framework/record/PlayerData.h"
#include "framework/settings/PlayerName.h"

/// Reads the entries of the game server's boards. Other players wrote them, so nothing about them is taken on trust.
namespace tilewyrm::BoardEntry {

inline constexpr size_t kLongestName = kLongestShownName;

/// A member that is a text or a whole number, as text. Nothing when it is missing or of another type.
std::optional<std::string> Text(const Json& entry, const char* key);

/// A member that is a whole number or the text of one; 0 otherwise.
int64_t Number(const Json& entry, const char* key);

/// The same, and 0 also when it does not fit 32 bits.
int SmallNumber(const Json& entry, const char* key);

/// The player's name on one line, cut to `kLongestName` grapheme clusters.
std::optional<std::string> Name(const Json& entry);

/// The form in which a dragon travels with an arena score: [3,1,10,1,1].
std::string AttributeText(const AttributeList& attributes);

/// Reads that form leniently: brackets are ignored, and so is whatever between two commas is not a whole number.
AttributeList ParseAttributeText(std::string text);

}  // namespace tilewyrm::BoardEntry
