#pragma once

#include <span>
#include <string_view>

#include "catalogue/pieces/Piece.h"

namespace tilewyrm::catalogue {

/// The cells of a piece that a designer chooses; its outfit and its scores follow from them.
struct PieceCells {
    int id;
    std::string_view name;
    int access;
    int grade;
    int theme;
};

/// The pieces of one body part, in sheet order.
std::span<const PieceCells> PieceSheet(BodyPart part);

}  // namespace tilewyrm::catalogue
