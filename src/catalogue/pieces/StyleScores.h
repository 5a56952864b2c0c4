#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "catalogue/pieces/Piece.h"

namespace tilewyrm::catalogue {

/// How well a piece suits each of the eight themes, in the order of the columns `score1` to `score8`.
using StyleScores = std::array<double, 8>;

/// What a body part and grade score: a raised value in the given theme and a base value in every other.
StyleScores ScoresByRule(BodyPart part, Grade grade, int theme);

/// The scores of the named piece: those of the rule, unless it is one of the few that are set by hand.
StyleScores ScoresOfPiece(std::string_view name, BodyPart part, Grade grade, int theme);

/// Fills the eight score columns of a row.
template <class Row>
void SetScores(Row& row, const StyleScores& scores) {
    std::tie(row.score1, row.score2, row.score3, row.score4, row.score5, row.score6, row.score7, row.score8) =
        std::tuple_cat(scores);
}

/// Reads the eight score columns of a row.
template <class Row>
StyleScores GetScores(const Row& row) {
    return {row.score1, row.score2, row.score3, row.score4, row.score5, row.score6, row.score7, row.score8};
}

}  // namespace tilewyrm::catalogue
