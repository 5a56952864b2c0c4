#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tilewyrm {

/// A colour with straight alpha; channels run from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color Mix(Color from, Color to, float fraction);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// As 0xRRGGBBAA.
    uint32_t Packed() const;

    bool operator==(const Color&) const = default;
};

}  // namespace tilewyrm
