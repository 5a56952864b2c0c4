/*
 * Checks the prize wheel, the clothing shop and the PK shop against the source marked on each
 * piece, then the clothing prices and the code that builds and fills PK shop lists. The table
 * tests gather the names on offer and compare them with PiecesFrom(), so a piece missing on either
 * side fails. The list tests build stock from one tier's table with BuildPkShopStock() and then
 * add items from that stock to a current list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "CatalogueQueries.h"
#include "catalogue/shops/PkShopLists.h"
#include "catalogue/shops/clothingshop.h"
#include "catalogue/shops/spin.h"
#include "support/EngineTest.h"

namespace tilewyrm::catalogue {
namespace {

// The PK shop tests below walk these tiers alone, so a tier left out here would go unchecked.
constexpr PkShopEnum kTiers[] = {PkShopEnum::Apprentice, PkShopEnum::Assistant, PkShopEnum::Newdesigner,
                                 PkShopEnum::StarDesigner, PkShopEnum::Designmaster};

TEST(PrizeWheel, AwardsExactlyThePiecesMarkedForIt) {
    Names prizes;
    for (const Class_spin& prize : spin::list()) {
        const bool isPiece = IsPieceName(prize.resourceid);
        // A prize that is a piece carries its body part as its type, so "P.9.11" would need 9; any
        // other prize needs 0.
        EXPECT_EQ(prize.type, isPiece ? BodyPartIn(prize.resourceid) : 0) << prize.resourceid;
        if (isPiece) prizes.insert(prize.resourceid);
    }
    EXPECT_EQ(prizes, PiecesFrom(kPrizeWheel));
}

TEST(ClothingShop, SellsThePiecesMarkedForItAloneOrAsOutfitsExceptFourDresses) {
    // These four are marked for the shop but not offered, so they are put in by hand. If one went
    // on sale it would count twice and the comparison would fail.
    std::multiset<std::string> covered = {"P.8.7", "P.8.8", "P.8.9", "P.8.10"};
    for (const Class_clothingshop& offer : clothingshop::list()) {
        // An offer without a grade is a whole outfit and stands for all its pieces; with a grade,
        // suits names a single piece. Merging into a multiset keeps repeats, so a piece sold both
        // alone and in an outfit is noticed.
        covered.merge(offer.grade.empty() ? PiecesOfOutfit(offer.suits) : Names{offer.suits});
    }
    const Names marked = PiecesFrom(kClothingShop);
    EXPECT_EQ(covered, std::multiset(marked.begin(), marked.end()));
    EXPECT_EQ(clothingshop::list()[68].theme, 6);
    EXPECT_EQ(clothingshop::list()[7].theme, 7);
}

TEST(ClothingShop, PricesFollowBodyPartAndGradeExceptForOneBag) {
    // One price for each body part, starting at part 1. The 0 is for part 14, the body, which has
    // no pieces.
    constexpr double kGradeBPrices[kBodyPartCount] = {500,  600, 700, 600, 500, 700, 1800, 1600,
                                                      1000, 800, 800, 800, 800, 0,   700,  1000};
    std::map<std::string, double> departing;
    for (const Class_clothingshop& offer : clothingshop::list()) {
        // Outfits are priced apart from this rule, and the number in an outfit's name is not a
        // body part.
        if (offer.grade.empty()) continue;
        const double gradeB = kGradeBPrices[BodyPartIn(offer.suits) - 1];
        // Grade 2 costs double and grade 4 half, rounded up to a full hundred. For part 6, at 700,
        // that makes 1400, 700 and 400, so the 350 asked for "P.6.3" departs from the rule.
        const std::map<std::string, double> priceOfGrade = {
            {"2", gradeB * 2}, {"3", gradeB}, {"4", std::ceil(gradeB / 200) * 100}};
        if (offer.price != priceOfGrade.at(offer.grade)) departing[offer.suits] = offer.price;
    }
    EXPECT_EQ(departing, (std::map<std::string, double>{{"P.6.3", 350}}));
}

TEST(PkShop, SellsExactlyThePiecesMarkedForItOneOfEach) {
    Names sold;
    for (PkShopEnum tier : kTiers) {
        for (const PkShopGoods& goods : GoodsOf(tier)) {
            if (!IsPieceName(goods.resourceid)) continue;
            // A set, so a piece may be sold in several tiers and still count once.
            sold.insert(goods.resourceid);
            EXPECT_EQ(std::pair(goods.number, goods.times), std::pair(1.0, 1.0)) << goods.resourceid;
        }
    }
    EXPECT_EQ(sold, PiecesFrom(kPkShop));
}

TEST(PkShop, TheSameGoodsCostTheSameInEveryTier) {
    std::map<std::pair<std::string, double>, double> prices;
    for (PkShopEnum tier : kTiers) {
        for (const PkShopGoods& goods : GoodsOf(tier)) {
            // try_emplace keeps the price seen first and returns it, so every later tier is
            // compared with that one. The number is part of the key because a different amount of
            // the same goods may cost something else.
            const auto first = prices.try_emplace({goods.resourceid, goods.number}, goods.price).first;
            EXPECT_EQ(goods.price, first->second) << goods.resourceid;
        }
    }
}

TEST(PkShop, StockGroupsATierByCellAndMakesAnItemOfEveryRow) {
    const PkShopStock stock = BuildPkShopStock(PkShopEnum::Apprentice);
    EXPECT_EQ(stock.cells.size(), 3u);
    EXPECT_EQ(stock.cells.at(2), (std::vector<std::string>{"C2", "D3", "D4"}));

    const auto& items = stock.items.at(PkShopEnum::Apprentice);
    ASSERT_EQ(items.size(), Apprentice::list().size());
    const DataList& rations = *items[6];
    EXPECT_EQ(std::tie(rations.name, rations.number, rations.price, rations.buyCount), std::tuple("C2", 100, 20, 5));
}

TEST(PkShop, AddingSharesTheFirstItemOfThatNameEachTime) {
    constexpr auto kTier = PkShopEnum::Apprentice;
    const PkShopLists stock = BuildPkShopStock(kTier).items;
    PkShopLists current;
    // The index picks a name from the list, so 1 means "D3" here, just as 0 does in the next call.
    AddPkShopItem(current, stock, {"C2", "D3"}, 1, kTier);
    AddPkShopItem(current, stock, {"D3"}, 0, kTier);
    const auto& firstHints = stock.at(kTier)[4];
    // The lists hold pointers, so equality means that the very same item stands there twice, not
    // two items alike in content.
    EXPECT_EQ(current, (PkShopLists{{kTier, {firstHints, firstHints}}}));
}

TEST(PkShop, AnAddThatFindsNothingOrFailsChangesNothing) {
    constexpr auto kTier = PkShopEnum::Apprentice;
    const PkShopLists stock = BuildPkShopStock(kTier).items;
    PkShopLists current;
    AddPkShopItem(current, stock, {"D1"}, 0, kTier);
    // A tier without items does nothing even with an index far outside the empty name list; the
    // same kind of index throws below, where there are items.
    AddPkShopItem(current, {{kTier, {}}}, {}, 7, kTier);
    EXPECT_THROW(AddPkShopItem(current, stock, {"D3"}, 0, PkShopEnum::Assistant), std::out_of_range);
    EXPECT_THROW(AddPkShopItem(current, stock, {"D3"}, 1, kTier), std::out_of_range);
    EXPECT_THROW(AddPkShopItem(current, stock, {"D3"}, -1, kTier), std::out_of_range);
    // The map itself must be empty, so a failed add may not even leave an empty list behind for
    // its tier.
    EXPECT_TRUE(current.empty());
}

using CurrentPkShop = EngineTest;

TEST_F(CurrentPkShop, GrowsOnlyByWhatIsAddedToIt) {
    GameManager::AddcurPkDicItme(BuildPkShopStock(PkShopEnum::Apprentice).items, {"D3"}, 0, PkShopEnum::Apprentice);
    // A copy, so that the last check can tell whether the calls in between added anything to the
    // live list.
    const PkShopLists added = GameManager::curPkDic();
    ASSERT_EQ(added.at(PkShopEnum::Apprentice).size(), 1);
    EXPECT_EQ(&GameManager::BornPkShopItemList(), &GameManager::curPkDic());
    EXPECT_EQ(GameManager::BornPkShopItemList5(), added);
}

}  // namespace
}  // namespace tilewyrm::catalogue
