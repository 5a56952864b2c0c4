#include "framework/record/RecordBounds.h"

#include <gmock/gmock.h>

#include <functional>
#include <iterator>
#include <sstream>

#include "arena/dragon/Feeding.h"
#include "arena/match/ExtraBattles.h"
#include "engine/core/Record.h"
#include "framework/record/CloudCopy.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "levels/rules/PropOffer.h"
#include "levels/rules/WinRules.h"

namespace tilewyrm {
namespace {

/// A player with every count at its bound.
PlayerData AtTheBounds() {
    constexpr int64_t kAll = kMostTotal;
    constexpr int kDaily = kMostDailyAllowance;
    return {.coin = kAll,
            .rations = kAll,
            .pkScore = kAll,
            .curLevel = kMostLevel,
            .lookAdsToPhysical = kDaily,
            .combatPower = kMostCombatPower,
            .PKCount = kDaily,
            .PKCountAdsAdd = kDaily,
            .PKCountBuyAdd = kDaily,
            .AttributesNums = AttributeList(kAttributeCount, kMostAttribute),
            .backPropCount = kMostProps,
            .refshPropCount = kMostProps,
            .tipsPropCount = kMostProps,
            .limitBackAds = kDaily,
            .limitRefshAds = kDaily,
            .limitTipsAds = kDaily,
            .dailyFreeCoinTimes = kDaily,
            .dailyFreeRationsTimes = kDaily,
            .FeedCount = kAll,
            .battleCount = kAll,
            .SendScoreCount = kDaily};
}

NetWorkPlayData CopyOf(const PlayerData& record) {
    NetWorkPlayData copy;
    CopyToCloud(record, copy);
    return copy;
}

TEST(RecordBounds, AtEveryBoundTheSaveAndTheCloudCopyAreRead) {
    const PlayerData record = AtTheBounds();
    EXPECT_EQ(DecodeSave(EncodeSave(record)), record);
    EXPECT_EQ(ReadCloudCopy(ToJson(CopyOf(record))), CopyOf(record));
    EXPECT_EQ(ReadCloudCopy(ToJson(NetWorkPlayData{})), NetWorkPlayData{});
    PlayerData held = record;
    HoldWithinBounds(held);
    EXPECT_EQ(held, record);
}

TEST(RecordBounds, ASaveIsHeldToTheNearestBound) {
    PlayerData record{.coin = -9'223'372'036'854'775'779, .physical = 9, .curLevel = 0, .PKCount = -1};
    record.AttributesNums = {9'223'372'036'854'775'807, -3, 10, 1, 1};
    record.backPropCount = 2'000'000'000;
    HoldWithinBounds(record);
    EXPECT_EQ(record.coin, 0);
    EXPECT_EQ(record.physical, kMaxLives);
    EXPECT_EQ(record.curLevel, 1);
    EXPECT_EQ(record.PKCount, 0);
    EXPECT_EQ(record.backPropCount, kMostProps);
    EXPECT_THAT(record.AttributesNums, testing::ElementsAre(kMostAttribute, 0, 10, 1, 1));
    // A save whose dragon lacks attributes is damaged, not held.
    record.AttributesNums = {1, 2};
    EXPECT_EQ(DecodeSave(EncodeSave(record)), std::nullopt);
}

TEST(RecordBounds, ACountThatPlayCannotMakeSpoilsTheCloudCopyAndIsHeldToItsBoundInTheSave) {
    const struct {
        const char* field;      // in the save
        const char* copyField;  // in the cloud copy
        Json value;
    } cases[] = {
        {"coin", "Coin", -1},
        {"coin", "Coin", 9'223'372'036'854'775'000},
        {"pkScore", "pkScore", 9'223'372'036'854'775'000},
        {"rations", "rations", -20},
        {"curLevel", "user_Level", 2'147'483'647},
        {"curLevel", "user_Level", 0},
        {"backPropCount", "user_backPropCount", -4},
        {"tipsPropCount", "user_tipsPropCount", 2'147'483'647},
        {"AttributesNums", "AttributesNums", {9'223'372'036'854'775'807, 1, 10, 1, 1}},
        {"AttributesNums", "AttributesNums", {3, -1, 10, 1, 1}},
        {"combatPower", "combatPower", 9'223'372'036'854'775'807},
        {"FeedCount", "feedCount", -7},
        {"battleCount", "battleCount", 9'223'372'036'854'775'807},
        {"physical", "physical", -1},
        {"PKCount", "pkCount", 2'147'483'647},
        {"limitBackAds", "limitBackAds", -2'147'483'648},
        {"dailyFreeCoinTimes", "dailyFreeCoinTimes", -1},
        {"SendScoreCount", "SendScoreCount", -1},
    };
    const Json save = ToJson(PlayerData{.coin = 100});
    const Json copy = ToJson(CopyOf(PlayerData{.coin = 100}));
    ASSERT_TRUE(DecodeSave(EncodeSave(FromJson<PlayerData>(save))));
    ASSERT_NO_THROW(ReadCloudCopy(copy));
    for (const auto& [field, copyField, value] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", field, value.dump()));
        Json changedSave = save;
        changedSave[field] = value;
        // The player's own progress stands, with the count at the nearest bound.
        const std::optional<PlayerData> read = DecodeSave(EncodeSave(FromJson<PlayerData>(changedSave)));
        ASSERT_TRUE(read);
        EXPECT_TRUE(IsWithinBounds(*read));
        PlayerData held = FromJson<PlayerData>(changedSave);
        HoldWithinBounds(held);
        EXPECT_EQ(*read, held);
        if (std::string_view(field) != "coin") {
            EXPECT_EQ(read->coin, 100);
        }
        Json changedCopy = copy;
        changedCopy[copyField] = value;
        EXPECT_THROW(ReadCloudCopy(changedCopy), Error);
    }
}

TEST(CloudCopyFormat, EveryFieldThatEveryGameWritesMustBeThere) {
    // What the first copies held. A field that the copy gains later has to be read without being there.
    std::istringstream words(
        "user_name user_icon user_Level user_backPropCount user_refshPropCount user_tipsPropCount "
        "limitBackAds limitRefshAds limitTipsAds isVip user_WeekEndTime IsRewardRankPk freeTime endfreeTime "
        "endRemainingTime Coin rations pkScore pkTimess RemberCurDay physical dailyFreeCoinTimes "
        "dailyFreeRationsTimes combatPower AttributesNums isFinishGuide feedCount battleCount pkCount "
        "PKCountAdsAdd PKCountBuyAdd SendScoreCount");
    const std::vector<std::string> kFirstFields{std::istream_iterator<std::string>(words), {}};
    const NetWorkPlayData veteran = CopyOf({.name = "龙Alice", .coin = 100, .curLevel = 5, .FeedCount = 7});
    Json first = Json::object();
    for (const std::string& field : kFirstFields) first[field] = ToJson(veteran).at(field);
    ASSERT_EQ(ReadCloudCopy(first), veteran);

    for (const std::string& field : kFirstFields) {
        Json lacking = first;
        lacking.erase(field);
        EXPECT_THROW(ReadCloudCopy(lacking), Error) << field;
    }
    EXPECT_THROW(ReadCloudCopy(Json::parse(R"({"user_Level": 5, "isFinishGuide": true})")), Error);
    Json later = first;
    later["aFieldOfALaterGame"] = {1, "two"};
    EXPECT_EQ(ReadCloudCopy(later), veteran);
}

TEST(RecordBounds, PlaysSumsStopAtTheBounds) {
    RandomSource random(7);
    const std::pair<const char*, std::function<void(PlayerData&)>> steps[] = {
        {"a won level", [](PlayerData& record) { SettleWin(record); }},
        {"a reward",
         [](PlayerData& record) {
             GrantReward(record, {.coins = 40, .rations = 5, .undoProps = 3, .hintProps = 3, .shuffleProps = 3});
         }},
        {"a feeding", [&](PlayerData& record) { Feed(record, random); }},
        {"a prop bought", [](PlayerData& record) { PropOffer::Of(0)->Buy(record); }},
        {"a prop for an ad", [](PlayerData& record) { PropOffer::Of(2)->GrantAd(record); }},
        {"a battle bought", [](PlayerData& record) { BuyBattle(record); }},
        {"a battle for an ad", [](PlayerData& record) { GrantAdBattle(record); }},
    };
    for (const auto& [step, play] : steps) {
        PlayerData record = AtTheBounds();
        play(record);
        EXPECT_TRUE(IsWithinBounds(record)) << step;
        EXPECT_EQ(record.curLevel, kMostLevel) << step;
        EXPECT_EQ(record.AttributesNums, AtTheBounds().AttributesNums) << step;
        EXPECT_GE(record.coin, kMostTotal - kExtraBattlePrice) << step;
    }
}

}  // namespace
}  // namespace tilewyrm
