/*
 * Resolves text direction with FriBidi in two separate steps. EmbeddingLevelsOf gives each
 * character of a whole paragraph its level, and VisualOrder later arranges the pieces of one line
 * by such levels.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <numeric>

#include "engine/core/Error.h"

namespace tilewyrm {

EmbeddingLevels EmbeddingLevelsOf(std::u32string_view paragraph) {
    EmbeddingLevels result;
    if (paragraph.empty()) return result;
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // A neutral direction asks FriBidi to find the paragraph's own from its first strong character
    // and write it back here. If there is none, the level below is 0.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // The result is the highest level plus one, so zero can only mean failure.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
        throw Error("cannot resolve the directions of a text");
    }
    result.paragraph = FRIBIDI_DIR_TO_LEVEL(direction);
    result.levels.assign(levels.begin(), levels.end());
    return result;
}

std::vector<size_t> VisualOrder(std::span<const BidiPiece> line, uint8_t paragraphLevel) {
    std::vector<size_t> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiCharType> types;
    for (const BidiPiece& piece : line) {
        levels.push_back(static_cast<FriBidiLevel>(piece.level));
        // Blanks at the end of a line go back to the paragraph's level; nothing else about a piece matters here.
        types.push_back(piece.isBlank ? FRIBIDI_TYPE_WS : FRIBIDI_TYPE_ON);
    }
    // FriBidi permutes the map it is given, so it must start as 0, 1, 2 and so on. Levels 0, 1, 1,
    // 0 in a left-to-right paragraph give 0, 2, 1, 3.
    std::vector<FriBidiStrIndex> map(order.begin(), order.end());
    const FriBidiParType direction = paragraphLevel % 2 ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), static_cast<FriBidiStrIndex>(line.size()), 0,
                              direction, levels.data(), nullptr, map.data())) {
        throw Error("cannot order the pieces of a line");
    }
    order.assign(map.begin(), map.end());
    return order;
}

}  // namespace tilewyrm
