/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of the text, and a malformed sequence costs its lead byte alone, so the bytes after it are
 * tried again as characters of their own.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace tilewyrm {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The first character that needs a sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Keeps the payload bits of the lead byte: at length 3 the mask is 0x7f >> 3 = 0x0f, so 0xe2
    // gives 2.
    char32_t character = lead & (0x7f >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Rejects sequences longer than the character needs: 0xc0 0x80 gives 0, which is below the
    // 0x80 where two bytes begin.
    if (character < kFirstOfLength[length] || character > 0x10ffff || isSurrogate) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (length > 1 && character < kFirstOfLength[length]) --length;
        // The cast to char keeps the low byte: for length 3, 0xff00 >> 3 is 0x1fe0, which leaves
        // 0xe0.
        const unsigned lead = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3f));
    }
    return text;
}

}  // namespace tilewyrm
