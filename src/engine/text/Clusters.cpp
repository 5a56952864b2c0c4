/*
 * Cuts texts into grapheme clusters and classifies characters with ICU. ICU's string functions
 * take UTF-16, so ToUtf16 converts the code points and records where each unit came from, which
 * lets ClusterBoundaries answer in character indices. The functions on UTF-8 strings at the end
 * decode first and cut only at those boundaries. The break iterator is shared by all calls on a
 * thread, so each use must give it its text first.
 */
#include "engine/text/Clusters.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"

namespace tilewyrm {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kVariationText = 0xfe0e, kVariationEmoji = 0xfe0f, kKeycap = 0x20e3, kJoiner = 0x200d;

/// ICU works in UTF-16; each unit remembers the character that it is part of.
struct Utf16 {
    std::u16string units;
    // One entry for each unit and one more for the end. For "a", U+1F600, "b" the units number
    // four and the entries are 0, 1, 1, 2, 3.
    std::vector<size_t> characterAt;
};

Utf16 ToUtf16(std::u32string_view characters) {
    Utf16 text;
    text.units.reserve(characters.size());
    text.characterAt.reserve(characters.size() + 1);
    for (size_t i = 0; i < characters.size(); ++i) {
        // A surrogate or a number past Unicode stands for no character.
        const char32_t character =
            characters[i] > UCHAR_MAX_VALUE || U_IS_SURROGATE(characters[i]) ? kReplacement : characters[i];
        std::array<char16_t, U16_MAX_LENGTH> units{};
        int32_t length = 0;
        U16_APPEND_UNSAFE(units.data(), length, character);
        text.units.append(units.data(), static_cast<size_t>(length));
        text.characterAt.insert(text.characterAt.end(), static_cast<size_t>(length), i);
    }
    // The last boundary lies just past the final unit, and this entry maps it to the character
    // count.
    text.characterAt.push_back(characters.size());
    return text;
}

using BreakIterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

/// Opening one reads ICU's rules, so each thread keeps its own and only hands it new texts.
UBreakIterator& ClusterIterator() {
    // If opening throws, the variable stays uninitialised and the thread's next call tries again.
    thread_local const BreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIterator opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), ubrk_close);
        if (U_FAILURE(status)) throw Error("cannot find the characters of a text: {}", u_errorName(status));
        return opened;
    }();
    return *iterator;
}

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

}  // namespace

std::vector<size_t> ClusterBoundaries(std::u32string_view characters) {
    std::vector<size_t> boundaries{0};
    if (characters.empty()) return boundaries;
    const Utf16 text = ToUtf16(characters);
    UBreakIterator& iterator = ClusterIterator();
    UErrorCode status = U_ZERO_ERROR;
    // The iterator does not copy the units, so `text` must outlive the loop below.
    ubrk_setText(&iterator, reinterpret_cast<const UChar*>(text.units.data()), static_cast<int32_t>(text.units.size()),
                 &status);
    if (U_FAILURE(status)) throw Error("cannot find the characters of a text: {}", u_errorName(status));
    // The search starts after 0, which is already in the list. The end of the text is the last
    // boundary found, so n clusters give n + 1 entries.
    for (int32_t unit = ubrk_following(&iterator, 0); unit != UBRK_DONE; unit = ubrk_next(&iterator)) {
        boundaries.push_back(text.characterAt[static_cast<size_t>(unit)]);
    }
    return boundaries;
}

bool IsInvisible(char32_t character) {
    const int8_t kind = u_charType(static_cast<UChar32>(character));
    // The general categories add what the ignorable property leaves out, such as a tab or U+2028.
    return Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR ||
           kind == U_PARAGRAPH_SEPARATOR;
}

bool IsBlank(char32_t character) {
    return IsInvisible(character) || Has(character, UCHAR_WHITE_SPACE);
}

bool IsControl(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
}

bool GluesItsNeighbours(char32_t character) {
    // This goes by line-breaking class: U+2060 and U+FEFF belong to it, while the no-break space
    // has a class of its own and does not count.
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK) == U_LB_WORD_JOINER;
}

bool IsEmojiSequence(std::u32string_view cluster) {
    if (cluster.empty()) return false;
    const Utf16 text = ToUtf16(cluster);
    if (u_stringHasBinaryProperty(reinterpret_cast<const UChar*>(text.units.data()),
                                  static_cast<int32_t>(text.units.size()), UCHAR_RGI_EMOJI)) {
        return true;
    }
    // Sequences newer than ICU's list, or that no vendor draws as one: still the emoji font's to draw.
    const char32_t first = cluster.front();
    const auto holds = [&](char32_t character) { return cluster.find(character) != std::u32string_view::npos; };
    // A single indicator counts too, even though it takes two to make a flag.
    if (Has(first, UCHAR_REGIONAL_INDICATOR)) return true;
    // These characters are pictures by default, and only the text variation selector turns them
    // into letters.
    if (Has(first, UCHAR_EMOJI_PRESENTATION)) return !holds(kVariationText);
    if (!Has(first, UCHAR_EMOJI)) return false;
    // What remains is text by default and needs a sign that a picture is meant. The digit 1 has
    // the emoji property, yet alone it stays text; followed by U+FE0F and U+20E3 it is a keycap.
    // Joiners and skin tones count only after a pictograph, so a digit with a joiner stays text.
    return holds(kVariationEmoji) || holds(kKeycap) ||
           (Has(first, UCHAR_EXTENDED_PICTOGRAPHIC) &&
            (holds(kJoiner) || std::ranges::any_of(cluster.substr(1), [](char32_t character) {
                 return Has(character, UCHAR_EMOJI_MODIFIER);
             })));
}

// An "e" followed by U+0301 goes in as two units and comes out as the single U+00E9. Numbers that
// are no characters come out as U+FFFD, unless normalization fails and the input is returned.
std::u32string Composed(std::u32string_view characters) {
    const Utf16 text = ToUtf16(characters);
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* composition = unorm2_getNFCInstance(&status);
    // A result that fills this buffer exactly has no room for a terminator, which ICU reports as a
    // warning and not as a failure.
    std::u16string composed(text.units.size(), u'\0');
    int32_t length = 0;
    if (U_SUCCESS(status)) {
        length = unorm2_normalize(composition, reinterpret_cast<const UChar*>(text.units.data()),
                                  static_cast<int32_t>(text.units.size()), reinterpret_cast<UChar*>(composed.data()),
                                  static_cast<int32_t>(composed.size()), &status);
    }
    // Composition never lengthens a text, so anything else is a failure, and the characters stay as they are.
    if (U_FAILURE(status) || length < 0 || static_cast<size_t>(length) > composed.size()) {
        return std::u32string(characters);
    }
    std::u32string result;
    for (int32_t i = 0; i < length;) {
        UChar32 character = 0;
        // The macro moves `i` on by one unit, or by two for a surrogate pair, so the loop has no
        // step of its own.
        U16_NEXT(composed.data(), i, length, character);
        result += static_cast<char32_t>(character);
    }
    return result;
}

size_t ClusterCount(std::string_view text) {
    // The list holds at least the 0, so an empty text counts 0 and nothing wraps around.
    return ClusterBoundaries(DecodeUtf8(text)).size() - 1;
}

std::string FirstClusters(std::string_view text, size_t count, size_t mostBytes) {
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    std::string first;
    for (size_t cluster = 0; cluster < count && cluster + 1 < boundaries.size(); ++cluster) {
        const std::string next = EncodeUtf8(
            std::u32string_view(characters).substr(boundaries[cluster], boundaries[cluster + 1] - boundaries[cluster]));
        // The first cluster that does not fit ends the result, even if a shorter one follows. With
        // 4 bytes allowed, "a", "é" and an emoji of 4 bytes give 1 + 2 = 3 bytes, and the emoji is
        // left out whole.
        if (first.size() + next.size() > mostBytes) break;
        first += next;
    }
    return first;
}

std::string WithoutLastCluster(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    // The last entry but one is where the last cluster starts: for "abc" the list is 0, 1, 2, 3,
    // and the cut falls at 2. An empty text has only the 0 and stays empty.
    return EncodeUtf8(
        std::u32string_view(characters).substr(0, boundaries[boundaries.size() < 2 ? 0 : boundaries.size() - 2]));
}

bool ShowsNothing(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsBlank);
}

}  // namespace tilewyrm
