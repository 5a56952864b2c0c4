#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilewyrm {

/// Where a reader sees one character: the extended grapheme clusters of a text as ICU finds them, and what each
/// character is. Texts are cut, counted and drawn by these, never by code points.

/// The index of each cluster's first character, and then the length of the text.
std::vector<size_t> ClusterBoundaries(std::u32string_view characters);

/// A control character, or one that Unicode says to leave undrawn where nothing supports it: joiners, direction
/// marks, variation selectors, tags.
bool IsInvisible(char32_t character);

/// Invisible, or white space: it leaves nothing to see.
bool IsBlank(char32_t character);

/// A control character, which a text that stands on one line must not hold.
bool IsControl(char32_t character);

/// Whether a line may break on either side of it only where something visible stands there (a word joiner).
bool GluesItsNeighbours(char32_t character);

/// A flag, a toned or joined emoji, a keycap or one emoji that is shown as a picture: the emoji font draws it whole.
bool IsEmojiSequence(std::u32string_view cluster);

/// The same characters in their composed form, which a font may have where it lacks a letter's marks.
std::u32string Composed(std::u32string_view characters);

size_t ClusterCount(std::string_view text);
/// The first `count` clusters of a text, and no more of them than fit in `mostBytes` bytes of UTF-8.
std::string FirstClusters(std::string_view text, size_t count, size_t mostBytes = std::string::npos);
/// A text less its last cluster.
std::string WithoutLastCluster(std::string_view text);
/// Nothing in it but blanks and invisible characters, as in an empty text.
bool ShowsNothing(std::string_view text);

}  // namespace tilewyrm
