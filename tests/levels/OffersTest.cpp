/*
 * Checks the rules for buying lives and props with coins or earning them through ads, directly on
 * a PlayerData with no screen involved. A test fills in the fields that matter, applies the offer
 * and compares the outcome, often as a whole record, so a change to an unrelated field fails too.
 */
#include <gtest/gtest.h>

#include "levels/rules/LifeOffer.h"
#include "levels/rules/PropOffer.h"

namespace tilewyrm {
namespace {

TEST(LifeOffer, ExactlyThePriceBuysALifeAndARefusalChangesNothing) {
    PlayerData record{.coin = 100, .physical = 3, .RemainingTime = 1000, .endRemainingTime = 5000};
    // The new life comes off the refill wait as well: 900 seconds leave both RemainingTime (1000
    // to 100) and endRemainingTime (5000 to 4100).
    EXPECT_EQ(BuyLife(record, kLifePrice), LifeOffer::Granted);
    EXPECT_EQ(record, (PlayerData{.coin = 0, .physical = 4, .RemainingTime = 100, .endRemainingTime = 4100}));

    for (const auto& [before, refusal] : {std::pair(PlayerData{.coin = 99, .physical = 0}, LifeOffer::TooFewCoins),
                                          std::pair(PlayerData{.coin = 500, .physical = 5}, LifeOffer::LivesFull)}) {
        record = before;
        EXPECT_EQ(BuyLife(record, kLifePrice), refusal);
        EXPECT_EQ(record, before);
    }
}

TEST(LifeOffer, AnAdNeverGivesASixthLife) {
    PlayerData record{.physical = 4, .lookAdsToPhysical = 2};
    EXPECT_EQ(GrantLifeAd(record), LifeOffer::Granted);
    // The first ad filled the fifth life, so this one is refused and its ad must stay unspent,
    // hence the 1 below.
    EXPECT_EQ(GrantLifeAd(record), LifeOffer::LivesFull);
    EXPECT_EQ(record.physical, 5);
    EXPECT_EQ(record.lookAdsToPhysical, 1);

    EXPECT_EQ(CheckLifeAd(record), LifeOffer::LivesFull);
    EXPECT_EQ(CheckLifeAd({.physical = 0, .lookAdsToPhysical = 0}), LifeOffer::NoAdsLeft);
}

TEST(LifeOffer, CountsDownToTheNextLifeAndToTheLast) {
    // Lives are 900 seconds apart and fractions are dropped: 1000 seconds leave 100 beyond one
    // whole life, or 01:40. An exact multiple such as 4500 shows 00:00.
    EXPECT_EQ(NextLifeText(1000.7), "01:40");
    EXPECT_EQ(FullRefillText(1000.7), "16:40");
    EXPECT_EQ(NextLifeText(4500), "00:00");
    EXPECT_EQ(FullRefillText(4500), "75:00");
}

TEST(PropOffer, EachKindHasItsOwnPriceCountAndAds) {
    const struct {
        int price;
        PlayerData afterOneOfEach;
    } kinds[] = {
        {20, {.backPropCount = 3, .limitBackAds = 2}},
        {60, {.tipsPropCount = 3, .limitTipsAds = 2}},
        {10, {.refshPropCount = 3, .limitRefshAds = 2}},
    };
    for (int kind = 0; kind < 3; ++kind) {
        const PropOffer& offer = *PropOffer::Of(kind);
        // One coin short must be refused, and one more pays the price exactly. The expected row
        // names one kind's fields, so touching another kind's count fails the comparison.
        PlayerData record{.coin = kinds[kind].price - 1};
        EXPECT_FALSE(offer.Buy(record));
        ++record.coin;
        EXPECT_TRUE(offer.Buy(record));
        offer.GrantAd(record);
        EXPECT_EQ(record, kinds[kind].afterOneOfEach) << kind;
    }
    EXPECT_EQ(PropOffer::Of(-1), nullptr);
    EXPECT_EQ(PropOffer::Of(3), nullptr);
}

}  // namespace
}  // namespace tilewyrm
