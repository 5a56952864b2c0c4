/*
 * Fills in the sheets' raw cells with an outfit and scores, and serves the finished pieces by body
 * part, as one flat list or by name. All three lookups share one set of tables, which the first
 * call builds for every body part at once. The tables then stay in place until the program ends,
 * so the pointers and references handed out remain valid.
 */
#include "catalogue/pieces/PartTables.h"

#include "catalogue/pieces/PieceSheets.h"
#include "catalogue/pieces/StyleScores.h"
#include "engine/core/Error.h"

namespace tilewyrm::catalogue {
namespace {

/// The one piece whose `suit` cell holds its whole name instead of its outfit's.
constexpr std::string_view kPieceThatIsItsOwnSuit = "S.26.16";

std::string_view SuitCell(std::string_view name) {
    if (name == kPieceThatIsItsOwnSuit) return name;
    // Cutting at the last dot turns "S.24.7" into "S.24", while a loose piece such as "P.8.1" gets
    // "0".
    return name.starts_with('S') ? name.substr(0, name.rfind('.')) : kNoOutfit;
}

Piece MakePiece(BodyPart part, const PieceCells& cells) {
    Piece piece;
    piece.id = cells.id;
    piece.resourceid = cells.name;
    piece.access = cells.access;
    piece.grade = cells.grade;
    piece.theme = cells.theme;
    piece.suit = SuitCell(cells.name);
    // The score rule indexes its array with the grade minus one, so a sheet's grade must lie
    // within 1 to 4.
    SetScores(piece, ScoresOfPiece(cells.name, part, static_cast<Grade>(cells.grade), cells.theme));
    return piece;
}

/// One table for each body part, in the order of their numbers.
const std::vector<GeneratedTable<Piece>>& Wardrobe() {
    static const auto wardrobe = [] {
        std::vector<GeneratedTable<Piece>> tables;
        for (int number = 1; number <= kBodyPartCount; ++number) {
            const auto part = static_cast<BodyPart>(number);
            std::vector<Piece> rows;
            for (const PieceCells& cells : PieceSheet(part)) rows.push_back(MakePiece(part, cells));
            tables.emplace_back(std::move(rows), &Piece::id);
        }
        return tables;
    }();
    return wardrobe;
}

}  // namespace

const GeneratedTable<Piece>& PiecesOf(BodyPart part) {
    // Body parts count from 1 and the vector from 0: Makeup (1) reads index 0 and Wing (16) index
    // 15.
    return Wardrobe().at(static_cast<size_t>(part) - 1);
}

std::vector<const Piece*> AllPieces() {
    std::vector<const Piece*> pieces;
    for (const auto& table : Wardrobe()) {
        for (const Piece& piece : table) pieces.push_back(&piece);
    }
    return pieces;
}

const Piece& PieceNamed(std::string_view name) {
    for (const Piece* piece : AllPieces()) {
        if (piece->resourceid == name) return *piece;
    }
    throw Error("no piece is named {}", name);
}

}  // namespace tilewyrm::catalogue
