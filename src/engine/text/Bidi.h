#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tilewyrm {

/// The levels that the Unicode bidirectional algorithm gives the characters of one paragraph. Odd levels read right
/// to left.
struct EmbeddingLevels {
    std::vector<uint8_t> levels;
    /// The paragraph's own level, from its first letter that has a direction.
    uint8_t paragraph = 0;
};

EmbeddingLevels EmbeddingLevelsOf(std::u32string_view paragraph);

/// One piece of a line, in reading order, for reordering.
struct BidiPiece {
    uint8_t level = 0;
    bool isBlank = false;
};

/// The order, left to right, in which a line's pieces are drawn.
std::vector<size_t> VisualOrder(std::span<const BidiPiece> line, uint8_t paragraphLevel);

}  // namespace tilewyrm
