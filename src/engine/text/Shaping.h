#pragma once

#include <cstdint>

namespace tilewyrm {

/// An ISO 15924 script tag such as "Arab", packed as HarfBuzz packs it.
constexpr uint32_t ScriptTag(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint32_t(uint8_t(name[3]));
}

/// How a run's letters are put together: the rules of its writing system, and which way it reads.
struct Shaping {
    /// "Zzzz" leaves the rules to the font's defaults.
    uint32_t script = ScriptTag("Zzzz");
    bool rightToLeft = false;

    bool operator==(const Shaping&) const = default;
};

}  // namespace tilewyrm
