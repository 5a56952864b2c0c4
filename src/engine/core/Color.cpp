/*
 * Turns colours from text into float channels, blends them and packs them into 32 bits.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tilewyrm {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hexadecimal digit stops the parse before the end. Eight digits at
    // most always fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff000080" gives 0xff0000 for the colour and 0x80 / 255, about 0.5, for alpha.
    return hasAlpha ? Rgb(bits >> 8, (bits & 0xff) / 255.f) : Rgb(bits);
}

// The fraction is not clamped: outside 0 to 1 the channels run on past either colour.
Color Color::Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

uint32_t Color::Packed() const {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128.
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace tilewyrm
