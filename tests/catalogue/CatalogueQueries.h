/*
 * Answers questions the catalogue tests share: which pieces come from a source, which belong to an
 * outfit, and which body part a name gives. The set queries walk AllPieces() anew on each call and
 * return ordered sets, ready to compare with names gathered from another table.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "catalogue/pieces/PartTables.h"

namespace tilewyrm::catalogue {

using Names = std::set<std::string>;

inline bool IsPieceName(const std::string& name) {
    return name.starts_with("S.") || name.starts_with("P.");
}

/// The body part that a piece's name says it is worn on.
inline int BodyPartIn(const std::string& name) {
    // "S.26.16" gives 16, the text after its last dot; "P.9.11" gives 9, because stoi stops at the
    // second dot.
    return std::stoi(name.starts_with('S') ? name.substr(name.rfind('.') + 1) : name.substr(2));
}

inline Names PiecesFrom(Access source) {
    Names names;
    for (const Piece* piece : AllPieces()) {
        if (piece->access == static_cast<int>(source)) names.insert(piece->resourceid);
    }
    return names;
}

inline Names PiecesOfOutfit(const std::string& outfit) {
    Names names;
    for (const Piece* piece : AllPieces()) {
        // The added dot keeps "S.2" from also taking the pieces of "S.26".
        if (piece->resourceid.starts_with(outfit + ".")) names.insert(piece->resourceid);
    }
    return names;
}

/// One column of a table, in sheet order.
template <class Row, class Key, class Cell>
std::vector<Cell> Column(const GeneratedTable<Row, Key>& table, Cell Row::*column) {
    std::vector<Cell> cells;
    for (const Row& row : table) cells.push_back(row.*column);
    return cells;
}

}  // namespace tilewyrm::catalogue
