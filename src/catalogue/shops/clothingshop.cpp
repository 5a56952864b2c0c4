/*
 * Builds the clothing shop's table from a short list of offers, each naming either a whole outfit
 * or a single piece. The grade and theme are not typed in but looked up in the outfit and piece
 * tables, so they follow any change made there. The first call to the list therefore also builds
 * those tables if nothing has used them yet.
 */
#include "catalogue/shops/clothingshop.h"

#include <algorithm>

#include "catalogue/outfits/suits.h"
#include "catalogue/pieces/PartTables.h"

namespace tilewyrm::catalogue {
namespace {

// The name is a view of a string literal, which outlives every use; the row takes its own copy.
struct Offer {
    int id;
    std::string_view goods;
    int price;
};

// The id is the table's key, so a new offer needs one of its own. The goods must match an outfit's
// or a piece's name exactly.
constexpr Offer kOffers[] = {
    {1, "S.3", 12000},    {2, "S.5", 24000},    {3, "S.9", 9300},     {4, "S.17", 7600},    {5, "P.1.1", 500},
    {6, "P.1.4", 1000},   {7, "P.1.5", 500},    {8, "P.2.1", 600},    {9, "P.2.3", 300},    {10, "P.3.1", 700},
    {11, "P.3.2", 400},   {12, "P.4.3", 1200},  {13, "P.4.4", 300},   {14, "P.5.1", 500},   {15, "P.6.1", 700},
    {16, "P.6.2", 700},   {17, "P.6.3", 350},   {18, "P.6.5", 700},   {19, "P.7.1", 1800},  {20, "P.7.2", 1800},
    {21, "P.7.3", 1800},  {22, "P.8.1", 800},   {23, "P.8.3", 1600},  {24, "P.8.5", 800},   {25, "P.9.1", 2000},
    {26, "P.9.3", 1000},  {27, "P.10.1", 800},  {28, "P.10.3", 800},  {29, "P.10.4", 1600}, {30, "P.11.3", 800},
    {31, "P.11.5", 800},  {32, "P.11.6", 1600}, {33, "P.11.7", 400},  {34, "P.12.2", 400},  {35, "P.12.3", 800},
    {36, "P.12.5", 400},  {37, "P.13.1", 800},  {38, "P.13.2", 400},  {39, "P.13.4", 800},  {40, "P.13.6", 800},
    {41, "P.15.1", 700},  {42, "P.15.2", 400},  {43, "P.16.1", 1000}, {44, "P.16.3", 500},  {45, "P.16.4", 1000},
    {46, "P.16.5", 1000}, {47, "P.3.3", 1400},  {48, "P.3.4", 1400},  {49, "P.3.5", 1400},  {50, "P.3.6", 700},
    {51, "P.3.8", 700},   {52, "P.5.4", 500},   {53, "P.7.4", 1800},  {54, "P.7.5", 1800},  {55, "P.7.6", 3600},
    {56, "P.9.6", 1000},  {57, "P.11.8", 800},  {58, "P.12.6", 1600}, {59, "P.12.7", 1600}, {60, "P.15.3", 1400},
    {61, "P.15.4", 1400}, {62, "P.15.5", 1400}, {63, "P.15.6", 700},  {64, "P.15.8", 700},  {65, "P.16.6", 1000},
    {66, "S.11", 8200},   {67, "P.4.5", 1200},  {68, "S.24", 12400},  {69, "P.1.6", 1000},  {70, "P.1.8", 500},
    {71, "P.1.11", 500},  {72, "P.5.5", 1000},  {73, "P.5.6", 500},   {74, "P.5.7", 300},   {75, "P.5.8", 1000},
    {76, "P.5.9", 300},   {77, "P.6.7", 700},   {78, "P.6.8", 400},   {79, "P.6.9", 1400},  {80, "P.6.10", 700},
    {81, "P.6.11", 1400}, {82, "P.6.13", 400},  {83, "P.6.15", 400},  {84, "P.10.6", 800},  {85, "P.10.9", 1600},
    {86, "P.12.10", 800},
};

/// An offer shows the grade and theme of what it sells.
Class_clothingshop MakeRow(const Offer& offer) {
    Class_clothingshop row;
    row.id = offer.id;
    row.suits = offer.goods;
    row.price = offer.price;
    const auto& outfits = suits::list();
    // Outfits are tried first, by full name: "S.24" matches an outfit, while a name such as
    // "P.1.6" matches none and goes on to the pieces. An outfit's row keeps its empty grade.
    if (const auto outfit = std::ranges::find(outfits, offer.goods, &Class_suits::name); outfit != outfits.end()) {
        row.theme = outfit->theme;
    } else {
        // A name that is neither an outfit nor a piece throws here.
        const Piece& piece = PieceNamed(offer.goods);
        // The cast drops the decimals: a grade of 2.0 becomes "2", where to_string on the double
        // would give "2.000000".
        row.grade = std::to_string(static_cast<int>(piece.grade));
        row.theme = piece.theme;
    }
    return row;
}

std::vector<Class_clothingshop> MakeRows() {
    std::vector<Class_clothingshop> rows;
    // One unknown name ends the whole build, not just its own row.
    for (const Offer& offer : kOffers) rows.push_back(MakeRow(offer));
    return rows;
}

}  // namespace

const GeneratedTable<Class_clothingshop>& clothingshop::list() {
    // If the build throws, the static stays uninitialized and the next call tries again.
    static const GeneratedTable<Class_clothingshop> table(MakeRows(), &Class_clothingshop::id);
    return table;
}

}  // namespace tilewyrm::catalogue
