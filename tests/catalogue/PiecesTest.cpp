/*
 * Checks the piece tables: their size, names, ids and order, the eight style scores of each piece,
 * and the PK score table that repeats them. Rules are tested over all pieces, and those that
 * depart from a rule are gathered by name and compared with a fixed set. A piece that starts to
 * follow its rule therefore fails a test just as a new exception does.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "CatalogueQueries.h"
#include "catalogue/pieces/StyleScores.h"
#include "catalogue/pieces/pkscore.h"

namespace tilewyrm::catalogue {
namespace {

TEST(Pieces, TheWardrobeHolds282DifferentPieces) {
    Names names;
    for (const Piece* piece : AllPieces()) names.insert(piece->resourceid);
    EXPECT_EQ(AllPieces().size(), 282u);
    EXPECT_EQ(names.size(), 282u);
    EXPECT_EQ(body::list().size() + background::list().size(), 0u);
    // Part 14 is the body, whose table is empty, so no piece can have this name.
    EXPECT_THROW(PieceNamed("P.14.1"), Error);
}

TEST(Pieces, EachTableLeadsWithAnOutfitPieceAndThenCountsUpWithoutGaps) {
    for (int part = 1; part <= kBodyPartCount; ++part) {
        // The body's table has no first row to read.
        if (part == static_cast<int>(BodyPart::Body)) continue;
        SCOPED_TRACE(part);
        const auto& table = PiecesOf(static_cast<BodyPart>(part));
        const Piece& first = *table.begin();
        EXPECT_NE(first.suit, kNoOutfit);

        // The sheet order to expect: the leading id, then the others rising. A table of six that
        // leads with id 4 must read 4, 1, 2, 3, 5, 6.
        std::vector<double> ids = {first.id};
        int looseCount = 0;
        for (double id = 1; id <= static_cast<double>(table.size()); ++id) {
            if (id != first.id) ids.push_back(id);
            // Rows are fetched by id here, not by position, so loose pieces must be numbered along
            // rising ids wherever the leading row stands.
            const Piece& piece = table[id];
            // The suit of this wing is a piece's name and not an outfit's, as the check after the
            // loop shows, so the pattern would ask for "S.26.16.16".
            if (piece.resourceid == "S.26.16") continue;
            EXPECT_EQ(piece.resourceid, piece.suit == kNoOutfit ? fmt::format("P.{}.{}", part, ++looseCount)
                                                                : fmt::format("{}.{}", piece.suit, part));
        }
        EXPECT_EQ(Column(table, &Piece::id), ids);
    }
    EXPECT_EQ(wing::list()[10].suit, "S.26.16");
}

TEST(Pieces, ScoresAreRaisedInTheColumnOfThePiecesTheme) {
    EXPECT_EQ(GetScores(coat::list()[4]), (StyleScores{180, 109, 109, 109, 109, 109, 109, 109}));
    EXPECT_EQ(GetScores(sort::list()[11]), (StyleScores{27, 27, 27, 45, 27, 27, 27, 27}));
    EXPECT_EQ(GetScores(wing::list()[2]), (StyleScores{14, 14, 14, 14, 14, 14, 14, 20}));
    EXPECT_EQ(GetScores(wing::list()[10]), (StyleScores{36, 36, 36, 36, 36, 36, 60, 36}));
    // A piece need not have a raised column; this one scores 18 in all eight.
    EXPECT_EQ(GetScores(shirt::list()[10]), (StyleScores{18, 18, 18, 18, 18, 18, 18, 18}));
}

TEST(Pieces, EveryPieceScoresAndOnlyFiveDepartFromTheRule) {
    Names departing;
    for (const Piece* piece : AllPieces()) {
        const StyleScores scores = GetScores(*piece);
        // The lowest of the eight scores is above zero, so all of them are.
        EXPECT_GT(std::ranges::min(scores), 0) << piece->resourceid;
        const auto part = static_cast<BodyPart>(BodyPartIn(piece->resourceid));
        if (scores != ScoresByRule(part, static_cast<Grade>(piece->grade), static_cast<int>(piece->theme))) {
            departing.insert(piece->resourceid);
        }
    }
    EXPECT_EQ(departing, (Names{"P.8.1", "S.26.2", "P.4.5", "P.5.3", "P.15.7"}));
}

TEST(Pieces, PkScoresRepeatEveryPieceButOneShirt) {
    // With equal sizes, and every piece's name looked up below, neither table can hold a piece
    // that the other lacks.
    ASSERT_EQ(pkscore::list().size(), AllPieces().size());
    for (const Piece* piece : AllPieces()) {
        SCOPED_TRACE(piece->resourceid);
        const Class_pkscore& row = pkscore::list()[piece->resourceid];
        EXPECT_EQ(std::tie(row.grade, row.theme), std::tie(piece->grade, piece->theme));
        // Compares two booleans: the scores must agree for every other piece and must differ for
        // "P.9.8".
        EXPECT_EQ(GetScores(row) == GetScores(*piece), piece->resourceid != "P.9.8");
    }
    EXPECT_EQ(GetScores(pkscore::list()["P.9.8"]), (StyleScores{35, 35, 35, 35, 35, 50, 35, 35}));

    const auto order = Column(pkscore::list(), &Class_pkscore::resourceid);
    // Lookups by name cannot show the order of rows, so three positions are pinned: the first, the
    // 242nd and the last.
    EXPECT_EQ(order.front(), "S.4.1");
    EXPECT_EQ(order[241], "S.26.16");
    EXPECT_EQ(order.back(), "P.10.10");
}

}  // namespace
}  // namespace tilewyrm::catalogue
