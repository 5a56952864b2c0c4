#include "catalogue/pieces/pkscore.h"

#include <algorithm>

#include "catalogue/pieces/PartTables.h"
#include "catalogue/pieces/StyleScores.h"

namespace tilewyrm::catalogue {
namespace {

/// The sheet runs body part by body part, except for these pieces, which close it in this order.
constexpr std::string_view kClosingPieces[] = {
    "P.1.6",  "P.1.7",  "P.1.8",  "P.1.9",  "P.1.10", "P.1.11", "S.24.2",  "S.24.3",  "S.24.4",  "P.5.5",
    "P.5.6",  "P.5.7",  "P.5.8",  "P.5.9",  "P.6.6",  "P.6.7",  "P.6.8",   "P.6.9",   "P.6.10",  "P.6.11",
    "P.6.12", "P.6.13", "P.6.14", "P.6.15", "P.6.16", "S.24.7", "S.24.11", "S.24.13", "S.24.15", "P.10.6",
    "P.10.7", "P.10.8", "P.10.9", "P.9.8",  "P.9.9",  "P.9.10", "P.12.8",  "P.12.9",  "P.12.10", "P.10.10",
};

/// This shirt of grade B scores like one of grade A here, though not in its own table.
constexpr std::string_view kUpratedShirt = "P.9.8";

Class_pkscore MakeRow(const Piece& piece) {
    Class_pkscore row{.resourceid = piece.resourceid, .grade = piece.grade, .theme = piece.theme};
    SetScores(row, piece.resourceid == kUpratedShirt
                       ? ScoresByRule(BodyPart::Shirt, kGradeA, static_cast<int>(piece.theme))
                       : GetScores(piece));
    return row;
}

std::vector<Class_pkscore> MakeRows() {
    std::vector<Class_pkscore> rows;
    for (const Piece* piece : AllPieces()) {
        if (std::ranges::count(kClosingPieces, piece->resourceid) == 0) rows.push_back(MakeRow(*piece));
    }
    for (std::string_view name : kClosingPieces) rows.push_back(MakeRow(PieceNamed(name)));
    return rows;
}

}  // namespace

const GeneratedTable<Class_pkscore, std::string>& pkscore::list() {
    static const GeneratedTable<Class_pkscore, std::string> table(MakeRows(), &Class_pkscore::resourceid);
    return table;
}

}  // namespace tilewyrm::catalogue
