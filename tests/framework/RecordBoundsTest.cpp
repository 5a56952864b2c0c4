/*
 * Checks that a player's record stays within its bounds on the way through the save file, the
 * cloud copy and play. A table of cases gives bounded fields values at, just past and far past
 * their bounds, with what the cloud copy and the save should each make of them. The save is
 * lenient and holds a number to its bound, while the cloud copy refuses one that is out of range.
 * One test goes through the table case by case, and a random walk draws from it between steps of
 * play. The rest tie the constants to the game's resources, fix the cloud copy's required fields
 * and play on from a full record.
 */
#include "framework/record/RecordBounds.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

#include "arena/dragon/Feeding.h"
#include "arena/extras/vsawards.h"
#include "arena/match/ExtraBattles.h"
#include "arena/rank/rankingawards.h"
#include "catalogue/outfits/collectionawards.h"
#include "engine/core/Cbor.h"
#include "engine/core/Files.h"
#include "engine/core/Record.h"
#include "framework/record/CloudCopy.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/DailyReset.h"
#include "framework/rules/KeptGrants.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "framework/util/Durations.h"
#include "levels/rules/PropOffer.h"
#include "levels/rules/WinRules.h"
#include "levels/rules/levelawards.h"
#include "server/protocol/Calendar.h"
#include "shop/store/pricetable.h"
#include "support/EngineTest.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

/// A player with every field at its bound.
PlayerData AtTheBounds() {
    // The totals share one bound and the daily counters another. Nothing derives this list from
    // PlayerData, so a field that gains a bound has to be added here and to EveryBound by hand.
    constexpr int64_t kAll = kMostTotal;
    constexpr int kDaily = kMostDailyAllowance;
    // Designated initializers have to stand in the order in which PlayerData declares its fields,
    // and a field left out keeps its default.
    return {.icon = kAvatars,
            .name = std::string(kMostNameBytes, 'a'),
            .coin = kAll,
            .freeTime = kMostUnlimitedLives,
            .endfreeTime = kLatestUnlimitedLivesEnd,
            .rations = kAll,
            .pkScore = kAll,
            .curLevel = kMostLevel,
            .lookAdsToPhysical = kDaily,
            .RemainingTime = kLongestRefill,
            .endRemainingTime = kLatestRefillEnd,
            .combatPower = kMostCombatPower,
            .PKCount = kDaily,
            .PKAdsCurrDays = kLatestMoment,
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
            .RemberCurDay = kLatestDay,
            .RemberCurMil = kLatestMoment,
            .remberWeek = kLatestMoment,
            .FeedCount = kAll,
            .battleCount = kAll,
            .SendScoreCount = kDaily,
            .rankRewardPaidWeek = kLatestMoment,
            .heldGrantIds = std::vector<std::string>(kHeldGrantIds, PaymentGrantId("1"))};
}

// Starts from a default copy, so whatever CopyToCloud does not write keeps its default. The random
// walk instead copies over what the server already holds.
NetWorkPlayData CopyOf(const PlayerData& record) {
    NetWorkPlayData copy;
    CopyToCloud(record, copy);
    return copy;
}

// The bounds are inclusive: a value exactly at its bound comes back unchanged from the save, from
// the cloud copy and from HoldWithinBounds. An off-by-one in a comparison shows up here.
TEST(RecordBounds, AtEveryBoundTheSaveAndTheCloudCopyAreRead) {
    const PlayerData record = AtTheBounds();
    EXPECT_EQ(DecodeSave(EncodeSave(record)), record);
    EXPECT_EQ(ReadCloudCopy(ToJson(CopyOf(record))), CopyOf(record));
    // A copy that nobody has filled in has to be readable as well.
    EXPECT_EQ(ReadCloudCopy(ToJson(NetWorkPlayData{})), NetWorkPlayData{});
    PlayerData held = record;
    HoldWithinBounds(held);
    EXPECT_EQ(held, record);
}

TEST(RecordBounds, ASaveIsHeldToTheNearestBound) {
    // One number far below its range, one above, and two just one below their least value, so both
    // ends are tried at once.
    PlayerData record{.coin = -9'223'372'036'854'775'779, .physical = 9, .curLevel = 0, .PKCount = -1};
    // Each attribute is held by itself: the first falls to the most, the second rises to 0, and
    // the other three stay as they are.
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
    // A list of the wrong length has no nearest bound, so the whole save is turned down instead of
    // being padded.
    EXPECT_EQ(DecodeSave(EncodeSave(record)), std::nullopt);
}

/// The bytes of a save whose fields are these, which need not be numbers that their fields can hold.
std::string SaveOf(const Json& fields) {
    // The file is put together by hand because EncodeSave takes a PlayerData, whose typed fields
    // could not carry values such as a double of 3e38 in a number of hours or a count outside its
    // type.
    const std::string body = ToCbor(Json{{"type", "PlayerData"}, {"fields", fields}});
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::string file = body;
    // The checksum follows the body with its highest byte first: 0x12345678 is appended as 12 34
    // 56 78. It is computed after the field was changed, so a case tests the bounds and not a
    // broken checksum.
    for (const int shift : {24, 16, 8, 0}) file += static_cast<char>(crc >> shift);
    return file;
}

/// What reading a cloud copy does with a field's value.
enum class InCopy { Taken, Refused, Forgotten };

/// One value of one field, in the save and in the cloud copy, with what each makes of it.
struct BoundCase {
    std::string field;      // in the save; "" when the save lacks it
    std::string copyField;  // in the cloud copy; "" when the copy lacks it
    Json value;
    InCopy copy;
    Json held;  // the save's field once it is read
};

/// The kinds of field, by what lies beyond their bounds.
enum class Kind {
    Int,     // 32 bits
    Long,    // 64 bits
    Float,   // 32 or 64 bits
    Period,  // a week end or a day: what no server's time can make is forgotten, on either side
};

/// A field at each of its bounds, just past them, and at the ends of what its type can say.
std::vector<BoundCase> CasesOf(const std::string& field, const std::string& copyField, Json least, Json most,
                               Kind kind) {
    // The far ends of the types catch code that narrows or adds before it compares, which a value
    // just past the bound would not reveal.
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
    constexpr int32_t kLowestInt = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighestInt = std::numeric_limits<int32_t>::max();
    const bool isFloat = kind == Kind::Float;
    // The neighbours are computed in 64 bits or as a double. A whole-number bound must therefore
    // lie inside the 64-bit range, since one at its very end would overflow here.
    const Json justBelow = isFloat ? Json(least.get<double>() - 1) : Json(least.get<int64_t>() - 1);
    const Json justAbove = isFloat ? Json(most.get<double>() + 1) : Json(most.get<int64_t>() + 1);
    // A number out of range makes the cloud copy unreadable, but a period is merely dropped.
    const InCopy past = kind == Kind::Period ? InCopy::Forgotten : InCopy::Refused;
    // In the save a number goes to the nearer bound. A period goes to 0 from either side, because
    // the nearest possible date would be an invented one, while 0 stands for none.
    const Json heldBelow = kind == Kind::Period ? Json(0) : least;
    const Json heldAbove = kind == Kind::Period ? Json(0) : most;
    // For coin, with bounds 0 and kMostTotal, these are 0 and kMostTotal, both taken, then -1,
    // held to 0, and kMostTotal + 1, held to kMostTotal. With the extremes below, a whole-number
    // field gets six cases and a Float nine.
    std::vector<BoundCase> cases{
        {field, copyField, least, InCopy::Taken, least},
        {field, copyField, most, InCopy::Taken, most},
        {field, copyField, justBelow, past, heldBelow},
        {field, copyField, justAbove, past, heldAbove},
    };
    const auto extremes = [&](Json lowest, Json highest) {
        cases.push_back({field, copyField, lowest, past, heldBelow});
        cases.push_back({field, copyField, highest, past, heldAbove});
    };
    // An Int field is tried at the ends of 32 bits, the widest values that its own type can say.
    if (kind == Kind::Int) extremes(kLowestInt, kHighestInt);
    if (kind == Kind::Long || kind == Kind::Period) extremes(kLowest, kHighest);
    if (isFloat) {
        // As a double the highest 64-bit number rounds up to 2 to the 63rd, one more than an
        // int64_t can hold, so converting it before the comparison would overflow.
        extremes(static_cast<double>(kLowest), static_cast<double>(kHighest));
        // Close to the largest 32-bit float, yet still finite, and far outside the 64-bit
        // integers.
        extremes(-3e38, 3e38);
        // Not a number, which a past game's arithmetic could leave, has no nearest bound: it is none.
        cases.push_back({field, copyField, std::nan(""), past, least});
    }
    return cases;
}

/// Every bounded number of the save and of the cloud copy.
std::vector<BoundCase> EveryBound() {
    // A row gives the name in the save, the name in the cloud copy, both bounds and the kind. The
    // two names often differ, and an empty one makes the tests skip that side.
    const struct {
        const char* field;
        const char* copyField;
        Json least;
        Json most;
        Kind kind;
    } fields[] = {
        {"icon", "user_icon", 1, kAvatars, Kind::Int},
        {"curLevel", "user_Level", 1, kMostLevel, Kind::Int},
        {"physical", "physical", 0, kMaxLives, Kind::Int},
        {"coin", "Coin", 0, kMostTotal, Kind::Long},
        {"rations", "rations", 0, kMostTotal, Kind::Long},
        {"pkScore", "pkScore", 0, kMostTotal, Kind::Long},
        {"FeedCount", "feedCount", 0, kMostTotal, Kind::Long},
        {"battleCount", "battleCount", 0, kMostTotal, Kind::Long},
        {"backPropCount", "user_backPropCount", 0, kMostProps, Kind::Int},
        {"refshPropCount", "user_refshPropCount", 0, kMostProps, Kind::Int},
        {"tipsPropCount", "user_tipsPropCount", 0, kMostProps, Kind::Int},
        {"combatPower", "combatPower", 0, kMostCombatPower, Kind::Long},
        {"PKCount", "pkCount", 0, kMostDailyAllowance, Kind::Int},
        {"PKCountAdsAdd", "PKCountAdsAdd", 0, kMostDailyAllowance, Kind::Int},
        {"PKCountBuyAdd", "PKCountBuyAdd", 0, kMostDailyAllowance, Kind::Int},
        {"SendScoreCount", "SendScoreCount", 0, kMostDailyAllowance, Kind::Int},
        {"limitBackAds", "limitBackAds", 0, kMostDailyAllowance, Kind::Int},
        {"limitRefshAds", "limitRefshAds", 0, kMostDailyAllowance, Kind::Int},
        {"limitTipsAds", "limitTipsAds", 0, kMostDailyAllowance, Kind::Int},
        {"dailyFreeCoinTimes", "dailyFreeCoinTimes", 0, kMostDailyAllowance, Kind::Int},
        {"dailyFreeRationsTimes", "dailyFreeRationsTimes", 0, kMostDailyAllowance, Kind::Int},
        {"lookAdsToPhysical", "", 0, kMostDailyAllowance, Kind::Int},
        {"freeTime", "freeTime", 0.0, static_cast<double>(kMostUnlimitedLives), Kind::Float},
        {"endfreeTime", "endfreeTime", 0.0, kLatestUnlimitedLivesEnd, Kind::Float},
        {"RemainingTime", "", 0.0, static_cast<double>(kLongestRefill), Kind::Float},
        {"endRemainingTime", "endRemainingTime", 0.0, kLatestRefillEnd, Kind::Float},
        {"RemberCurMil", "", 0, kLatestMoment, Kind::Long},
        {"", "pkTimess", 0, kLatestMoment, Kind::Long},
        {"", "IsRewardRankPk", 0, kMostRank, Kind::Int},
        {"RemberCurDay", "RemberCurDay", 0, kLatestDay, Kind::Period},
        {"remberWeek", "user_WeekEndTime", 0, kLatestMoment, Kind::Period},
        {"rankRewardPaidWeek", "", 0, kLatestMoment, Kind::Period},
        {"PKAdsCurrDays", "", 0, kLatestMoment, Kind::Period},
    };
    std::vector<BoundCase> cases;
    for (const auto& [field, copyField, least, most, kind] : fields) {
        std::ranges::move(CasesOf(field, copyField, least, most, kind), std::back_inserter(cases));
    }

    const std::string longest(kMostNameBytes, 'a');
    // The division gives 5 for bounds from 125 to 149 bytes: five families of 25 bytes fit, and
    // six, at 150, do not. Another bound has to change the rows with the families.
    static_assert(kMostNameBytes / 25 == 5, "the rows below hold five families of four within the bound");
    // Four people of 4 bytes each, joined by three zero-width joiners of 3 bytes each: 16 + 9 = 25
    // bytes that are shown as one character. Cutting between code points would split the family.
    constexpr std::string_view kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const auto Repeated = [](std::string_view cluster, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += cluster;
        return text;
    };
    // Whole dragons up to at least two bytes past the bound. The row below expects the cut exactly
    // at the bound, which falls between two dragons as long as the bound is a multiple of four.
    const std::string dragons = [] {
        std::string name;
        while (name.size() < kMostNameBytes + 2) name += "🐉";
        return name;
    }();
    // The loop runs up to and including kHeldGrantIds, which makes one id too many.
    const Json ids = [] {
        Json ids = Json::array();
        for (size_t number = 0; number <= kHeldGrantIds; ++number)
            ids.push_back(PaymentGrantId(std::to_string(number)));
        return ids;
    }();
    // Without the first id the list is exactly full. Ids are appended as they come, so the save
    // has to drop from the front and keep the newest.
    const Json newestIds(ids.begin() + 1, ids.end());
    // These fields are not single numbers, so their cases are written out. In the row that ends in
    // one dragon, the text before it is one byte short of the bound; the dragon needs four, so it
    // goes as a whole and the name ends a byte early.
    cases.insert(cases.end(),
                 {
                     {"name", "user_name", longest, InCopy::Taken, longest},
                     {"name", "user_name", longest + "a", InCopy::Refused, longest},
                     // A name is cut between clusters: here 4-byte dragons, and families of four, 25 bytes each.
                     {"name", "user_name", dragons, InCopy::Refused, dragons.substr(0, kMostNameBytes)},
                     {"name", "user_name", Repeated(kFamily, 6), InCopy::Refused, Repeated(kFamily, 5)},
                     {"name", "user_name", longest.substr(1) + "🐉", InCopy::Refused, longest.substr(1)},
                     {"heldGrantIds", "heldGrantIds", newestIds, InCopy::Taken, newestIds},
                     {"heldGrantIds", "heldGrantIds", ids, InCopy::Refused, newestIds},
                     {"AttributesNums",
                      "AttributesNums",
                      {kMostAttribute, 0, 10, 1, 1},
                      InCopy::Taken,
                      {kMostAttribute, 0, 10, 1, 1}},
                     {"AttributesNums",
                      "AttributesNums",
                      {9'223'372'036'854'775'807, 1, 10, 1, 1},
                      InCopy::Refused,
                      {kMostAttribute, 1, 10, 1, 1}},
                     {"AttributesNums", "AttributesNums", {3, -1, 10, 1, 1}, InCopy::Refused, {3, 0, 10, 1, 1}},
                 });
    return cases;
}

TEST(RecordBounds, AFieldBeyondItsBoundSpoilsTheCloudCopyAndIsHeldToItInTheSave) {
    // The values differ from the defaults and bounds that the cases produce. Both periods are set,
    // so a period that is forgotten shows as a change to 0.
    const PlayerData played{.coin = 100, .curLevel = 4, .RemberCurDay = 20'000, .remberWeek = 1'728'259'200};
    const Json save = ToJson(played);
    const Json copy = ToJson(CopyOf(played));
    // The unchanged save and copy must be readable first, or the cases below would fail, or be
    // refused, for a reason of their own.
    ASSERT_EQ(DecodeSave(SaveOf(save)), played);
    ASSERT_EQ(ReadCloudCopy(copy), CopyOf(played));
    for (const auto& [field, copyField, value, inCopy, held] : EveryBound()) {
        SCOPED_TRACE(fmt::format("{} {} {}", field, copyField, value.dump()));
        if (!field.empty()) {
            Json changed = save;
            changed[field] = value;
            // The player's own progress stands, with the field at the nearest bound.
            const std::optional<PlayerData> read = DecodeSave(SaveOf(changed));
            ASSERT_TRUE(read);
            EXPECT_TRUE(IsWithinBounds(*read));
            // The whole record is compared, not just the field: with coin at -1 the save must come
            // back with coin 0 and still be at level 4.
            Json expected = save;
            expected[field] = held;
            EXPECT_EQ(ToJson(*read), expected);
        }
        if (!copyField.empty()) {
            Json changed = copy;
            changed[copyField] = value;
            if (inCopy == InCopy::Refused) {
                // One field out of range is enough to refuse the whole copy; none of the others is
                // taken from it.
                EXPECT_THROW(ReadCloudCopy(changed), Error);
                continue;
            }
            // What no server's time can make is none, and the next server time gives it anew.
            if (inCopy == InCopy::Forgotten) changed[copyField] = 0;
            EXPECT_EQ(ToJson(ReadCloudCopy(changed)), changed);
        }
    }
}

// Mixes the ways in which a record changes, in random order, and checks after each step that the
// record can be uploaded and saved. It finds sums that pass a bound only after a certain sequence,
// which single steps from a fresh record miss.
TEST(RecordBounds, ARandomWalkOfCopiesSavesAndPlayKeepsTheRecordAndItsUploadWithinTheBounds) {
    const std::vector<BoundCase> cases = EveryBound();
    // The member pointer picks the side that has to have a name. Cases without one there are drawn
    // again, so at least one case must have it or the loop never ends.
    const auto anyCase = [&](RandomSource& random, std::string BoundCase::*side) {
        for (;;) {
            const BoundCase& each = cases[random.Range(0, static_cast<int>(cases.size()))];
            if (!(each.*side).empty()) return each;
        }
    };
    // A server's times: on time, late, far back or ahead, and at the ends of what one can say with a day and a week
    // end that are moments too.
    static constexpr int64_t kLatestReply = kLatestMoment - 7 * kDay;
    const auto later = [](RandomSource& random, int64_t now) {
        // The last two steps lead exactly to 0 and to kLatestReply. The clamp keeps the clock
        // between them, so a week end up to seven days later is still no later than kLatestMoment.
        const int64_t steps[] = {1, kHour, kDay, 7 * kDay, -1, -kMinute, -kDay, 0 - now, kLatestReply - now};
        return std::clamp<int64_t>(now + steps[random.Range(0, static_cast<int>(std::size(steps)))], 0, kLatestReply);
    };
    const int steps = Soak(3'000, 200'000);
    // The seeds are fixed, so a failure comes back at the same step; the traces name the seed, the
    // step and what it did.
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        RandomSource random(seed);
        int64_t now = 1'799'236'800;
        PlayerData record{.RemberCurMil = now};
        NetWorkPlayData stored;  // the server's copy
        // Before the server's first reply, lives are timed by the device's clock, which may say anything.
        bool deviceTimed = false;
        // A step changes the record or the server's copy in one way, and the checks after the
        // switch run whatever was drawn, even when a copy was refused.
        for (int step = 0; step < steps; ++step) {
            std::string what;
            // The upper end of Range is left out, so this draws 0 to 6 and the default case stands
            // for 6 alone.
            switch (random.Range(0, 7)) {
                case 0: {
                    what = "another device's copy";
                    const BoundCase& change = anyCase(random, &BoundCase::copyField);
                    Json sent = ToJson(stored);
                    sent[change.copyField] = change.value;
                    try {
                        stored = ReadCloudCopy(sent);
                    } catch (const Error&) {
                        // Leaves the switch, not the loop. The throw came before the assignment,
                        // so the server's copy is as it was and nothing is merged.
                        break;
                    }
                    MergeWithCloud(record, stored, now);
                    break;
                }
                case 1: {
                    what = "an older game's save";
                    const BoundCase& change = anyCase(random, &BoundCase::field);
                    Json fields = ToJson(record);
                    fields[change.field] = change.value;
                    const std::optional<PlayerData> read = DecodeSave(SaveOf(fields));
                    ASSERT_TRUE(read) << change.field << " " << change.value.dump();
                    record = *read;
                    // Reading the save has held the lives' times to their bounds as well, so the
                    // record can be checked again.
                    deviceTimed = false;
                    break;
                }
                case 2:
                    what = "a server's reply";
                    now = later(random, now);
                    record.RemberCurMil = now;
                    if (IsNewDay(record, now)) ApplyDailyReset(record, now, OrbenoFW::Calendar::DayEnd(now));
                    // A week end of 0 means none: a save with remberWeek at -1 is read as 0, and
                    // the next reply sets it here. A week end that is already there stays.
                    if (record.remberWeek == 0) record.remberWeek = OrbenoFW::Calendar::WeekEnd(now);
                    // Times the lives again by the server's clock, after which the record has to
                    // be within its bounds whatever the device's clock had left in it.
                    RecomputeLives(record, now);
                    deviceTimed = false;
                    break;
                case 3:
                    what = "lives spent and won";
                    // Draws 0 to kMaxLives lives without looking at how many are left, so
                    // SpendLife also runs on a player who has none.
                    for (int life = random.Range(0, kMaxLives + 1); life > 0; --life) SpendLife(record, now);
                    SettleWin(record);
                    GrantReward(record, {.coins = 1000, .unlimitedHours = 6, .undoProps = 12}, now);
                    break;
                case 4: {
                    what = "lives timed by the device's clock";
                    // The divisor is 2 to 99, so the clock reads at most half of the highest
                    // 64-bit number. That is far beyond kLatestMoment, but leaves room to add a
                    // duration or change the sign.
                    const int64_t device = std::numeric_limits<int64_t>::max() / random.Range(2, 100);
                    // The life is spent at a time far before 0 and the reward won far in the
                    // future, so the two timers are pushed out at opposite ends.
                    SpendLife(record, -device);
                    GrantReward(record, {.unlimitedHours = 1}, device);
                    deviceTimed = true;
                    break;
                }
                case 5:
                    what = "the dragon fed and fought";
                    // Feeding is tried only with rations in hand; the two battle grants are called
                    // whatever the record holds.
                    if (record.rations > 0) Feed(record, random);
                    BuyBattle(record);
                    GrantAdBattle(record);
                    break;
                default:
                    what = "an upload";
                    CopyToCloud(record, stored);
                    break;
            }
            SCOPED_TRACE(fmt::format("step {}: {}", step, what));
            // Times taken from the device's clock may lie outside the bounds in memory until a
            // server's reply or a save is read. What leaves the device is not excused: the upload
            // and the save are checked below in either case.
            if (!deviceTimed) {
                ASSERT_TRUE(IsWithinBounds(record)) << JsonText(ToJson(record));
            }
            // A scratch copy, so that checking the upload does not count as one; the server's copy
            // changes only when a step uploads or another device writes.
            NetWorkPlayData upload = stored;
            CopyToCloud(record, upload);
            ASSERT_NO_THROW(ReadCloudCopy(ToJson(upload))) << JsonText(ToJson(upload));
            const std::optional<PlayerData> saved = DecodeSave(EncodeSave(record));
            ASSERT_TRUE(saved && IsWithinBounds(*saved));
        }
    }
}

using RecordBoundsMeaning = EngineTest;

// Ties the constants to the resources and award tables that they stand for, so that changing one
// without the other fails here. It needs the engine's fixture, unlike the tests on plain records.
TEST_F(RecordBoundsMeaning, EachBoundMeansWhatItSays) {
    // An avatar for each picture, and a button for each on the profile screen.
    const Json avatars = Json::parse(ReadFile(FindResourceFolder() / "Image/Avatar/sprites.json").value());
    // Icons are numbered from 1, so the number of pictures is also the highest icon.
    EXPECT_EQ(std::ssize(avatars), kAvatars);
    const Json profile = Json::parse(ReadFile(FindResourceFolder() / "UIPrefab/UIAvatar.json").value());
    // dump writes compact JSON with no space after the colon, which the text searched for relies
    // on.
    EXPECT_THAT(profile.dump(), testing::HasSubstr(fmt::format(R"("repeat":{})", kAvatars)));

    // No grant of unlimited lives is longer than the longest.
    double longest = 0;
    // Generic because the tables have rows of different types; RewardOf turns each row into a
    // reward whose hours can be compared.
    const auto longestOf = [&](const auto& table) {
        for (const auto& row : table) longest = std::max(longest, RewardOf(row).unlimitedHours);
    };
    longestOf(rankingawards::list());
    longestOf(levelawards::list());
    longestOf(vsawards::list());
    longestOf(catalogue::collectionawards::list());
    longestOf(pricetable::list());
    // Equal, not merely no longer: the bound has to be reached by some award. Hours are multiplied
    // by kHour to match the bound's unit.
    EXPECT_EQ(longest * kHour, kLongestUnlimitedGrant);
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
    // The copy is cut down to the first fields. at throws if the copy of today no longer writes
    // one of them, so a renamed field fails here.
    for (const std::string& field : kFirstFields) first[field] = ToJson(veteran).at(field);
    // Fields that came later, such as heldGrantIds, are absent here, and reading must give them
    // their defaults.
    ASSERT_EQ(ReadCloudCopy(first), veteran);

    // The fields are taken away one at a time, so that each is shown to be required by itself.
    for (const std::string& field : kFirstFields) {
        Json lacking = first;
        lacking.erase(field);
        EXPECT_THROW(ReadCloudCopy(lacking), Error) << field;
    }
    // A fragment is refused rather than filled up with defaults, which would pass for a player
    // with no coins.
    EXPECT_THROW(ReadCloudCopy(Json::parse(R"({"user_Level": 5, "isFinishGuide": true})")), Error);
    Json later = first;
    // An unknown field is ignored whatever its type, so a copy from a later game stays readable in
    // this one.
    later["aFieldOfALaterGame"] = {1, "two"};
    EXPECT_EQ(ReadCloudCopy(later), veteran);
}

TEST(RecordBounds, PlaysSumsStopAtTheBounds) {
    // Declared before the steps because the feeding captures it by reference; the fixed seed makes
    // that feeding the same in each run.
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
        {"unlimited lives won", [](PlayerData& record) { GrantReward(record, {.unlimitedHours = 6}, kLatestMoment); }},
        {"lives recomputed", [](PlayerData& record) { RecomputeLives(record, record.RemberCurMil); }},
    };
    for (const auto& [step, play] : steps) {
        // Each step gets its own full record, so a purchase in one does not make room that hides
        // an overflow in the next.
        PlayerData record = AtTheBounds();
        play(record);
        EXPECT_TRUE(IsWithinBounds(record)) << step;
        EXPECT_EQ(record.curLevel, kMostLevel) << step;
        EXPECT_EQ(record.AttributesNums, AtTheBounds().AttributesNums) << step;
        // Buying may lower the coins, but by no more than the price of an extra battle. The lower
        // limit also catches a sum that wraps round or falls back to 0, which would still be
        // within the bounds.
        EXPECT_GE(record.coin, kMostTotal - kExtraBattlePrice) << step;
        // Unlimited lives won on top of the most there can be must add nothing, although that
        // grant is made at kLatestMoment, where the end of the time would come latest.
        EXPECT_LE(record.freeTime, kMostUnlimitedLives) << step;
        EXPECT_LE(record.endfreeTime, kLatestUnlimitedLivesEnd) << step;
    }
}

}  // namespace
}  // namespace tilewyrm
