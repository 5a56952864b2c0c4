/*
 * Checks the outfit table and the collection awards against the pieces themselves. Names tie the
 * tables together: an outfit's pieces are those whose names begin with its own, and the number at
 * the end of each gives the column it must stand in.
 */
#include <gtest/gtest.h>

#include <map>

#include "CatalogueQueries.h"
#include "catalogue/outfits/collectionawards.h"
#include "catalogue/outfits/suits.h"

namespace tilewyrm::catalogue {
namespace {

TEST(Outfits, ListExactlyTheirPiecesEachInItsOwnColumn) {
    Names listed;
    for (const Class_suits& s : suits::list()) {
        // The cells are listed in body part order, so index 0 is part 1. The test relies on this
        // order, since expected is filled by part number.
        const std::vector cells = {s.makeup, s.sort,  s.hairfront, s.face,     s.neck,  s.bag,  s.coat,       s.dress,
                                   s.shirt,  s.skirt, s.shoes,     s.trousers, s.socks, s.body, s.hairbehind, s.wing};
        // A part for which the outfit has no piece must hold "0.0.0". The call to at() below
        // throws if a name gives a part outside the columns.
        std::vector<std::string> expected(kBodyPartCount, "0.0.0");
        for (const std::string& name : PiecesOfOutfit(s.name)) expected.at(BodyPartIn(name) - 1) = name;
        EXPECT_EQ(cells, expected);
        listed.insert(cells.begin(), cells.end());
    }
    // The reverse check: a piece with an outfit must have turned up in some outfit's cells, and a
    // loose piece in none.
    for (const Piece* piece : AllPieces()) {
        EXPECT_EQ(listed.contains(piece->resourceid), piece->suit != kNoOutfit) << piece->resourceid;
    }
}

TEST(Outfits, ShareTheirThemeAndSourceWithTheirPieces) {
    const std::map<std::string, std::set<double>> sourcesOfText = {
        {"181", {kClothingShop}}, {"29&182", {kPrizeWheel, kLevels}}, {"182", {kLevels}},        {"164", {kPkShop}},
        {"30", {kWish}},          {"0", {kStartingOutfit}},           {"206", {kUnnamedSource}},
    };
    Names otherTheme;
    Names otherSource;
    for (const Class_suits& outfit : suits::list()) {
        std::set<double> sources;
        for (const std::string& name : PiecesOfOutfit(outfit.name)) {
            sources.insert(PieceNamed(name).access);
            if (PieceNamed(name).theme != outfit.theme) otherTheme.insert(name);
        }
        // The sets must match exactly: an outfit marked "29&182" needs pieces from both the prize
        // wheel and the levels, and none from elsewhere. A text that the map lacks makes at()
        // throw.
        if (sources != sourcesOfText.at(outfit.access)) otherSource.insert(outfit.name);
    }
    EXPECT_EQ(otherTheme, Names{"S.7.12"});
    EXPECT_EQ(otherSource, Names{"S.7"});
}

TEST(Outfits, EachHasOneCollectionAwardExceptTheStartingOutfit) {
    // The starting outfit is put in by hand because no award names it. A multiset keeps repeats,
    // so a second award for one outfit would fail the comparison.
    std::multiset<std::string> awarded = {"S.19"};
    for (const Class_collectionawards& award : collectionawards::list()) {
        EXPECT_EQ(award.type == 1, award.suit != kNoOutfit) << award.id;
        if (award.type == 1) awarded.insert(award.suit);
    }
    const auto outfits = Column(suits::list(), &Class_suits::name);
    EXPECT_EQ(awarded, std::multiset(outfits.begin(), outfits.end()));
}

}  // namespace
}  // namespace tilewyrm::catalogue
