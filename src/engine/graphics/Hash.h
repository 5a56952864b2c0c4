/*
 * Folds values one by one into a 64-bit state, so their order matters as well as their content.
 * Vectors and rectangles are broken down into their numbers, and floats and text become integers
 * first.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace tilewyrm {

/// A 64-bit fingerprint of some values, for telling pictures and drawing commands apart without keeping their inputs.
class Hash {
public:
    template <class... Values>
    explicit Hash(const Values&... values) {
        Add(values...);
    }

    template <class... Values>
    Hash& Add(const Values&... values) {
        (Mix(values), ...);
        return *this;
    }

    uint64_t Value() const { return value; }

private:
    void Mix(std::integral auto number) {
        value = (value ^ static_cast<uint64_t>(number)) * 0x9e3779b97f4a7c15;
        // Multiplying carries changes only towards the high bits; this brings them back down to
        // the low ones.
        value ^= value >> 29;
    }
    // Compares by bit pattern, so 0 and -0 give different hashes.
    void Mix(float number) { Mix(std::bit_cast<uint32_t>(number)); }
    void Mix(Vec2 vector) { Add(vector.x, vector.y); }
    void Mix(glm::ivec2 vector) { Add(vector.x, vector.y); }
    void Mix(const Rect& rect) { Add(rect.min, rect.max); }
    void Mix(std::string_view text) { Mix(std::hash<std::string_view>()(text)); }

    uint64_t value = 0xcbf29ce484222325;
};

}  // namespace tilewyrm
