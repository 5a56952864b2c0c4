#pragma once

#include <array>
#include <span>

namespace tilewyrm {

/// A text in the twelve languages after English, in `DomainAbbreviation` order.
struct Translation {
    int id;
    std::array<const char*, 12> texts;
};

/// The cells of the `Language` table that no screen shows yet, kept apart so that the live texts stay easy to read.
std::span<const Translation> FurtherTranslations();

}  // namespace tilewyrm
