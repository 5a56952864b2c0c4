// The cloud copy. An input is tried as each layer in turn: the blob, the bytes in it, and the document in those.

#include <limits>

#include "Harness.h"
#include "arena/dragon/Feeding.h"
#include "arena/match/ExtraBattles.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Record.h"
#include "framework/record/CloudCopy.h"
#include "framework/record/RecordBounds.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "levels/rules/PropOffer.h"
#include "levels/rules/WinRules.h"
#include "server/protocol/SaveBlob.h"

namespace tilewyrm::fuzz {
namespace {

constexpr int64_t kNow = 1'700'000'000;

using OrbenoFW::SaveBlob;

const SaveBlob kPlain;
const SaveBlob kEncrypted{.encrypted = true, .password = "fuzz"};

/// Each of play's sums, once.
void Play(PlayerData& record) {
    // A fixed seed, so that an input that fails will fail again in the same way.
    RandomSource random(1);
    SettleWin(record);
    // These sums matter most for a record already at its bounds: with coins at kMostTotal, 120
    // more must not carry them past it.
    GrantReward(record, {.coins = 120, .rations = 30, .undoProps = 3, .hintProps = 3, .shuffleProps = 3});
    GrantReward(record, {.unlimitedHours = 6}, kNow);
    SpendLife(record, kNow);
    if (record.rations > 0) Feed(record, random);
    PropOffer::Of(0)->Buy(record);
    PropOffer::Of(1)->GrantAd(record);
    BuyBattle(record);
    GrantAdBattle(record);
}

// Takes a blob the whole way: unpacked, read, packed and read again, merged into a record, played
// on, and uploaded. A blob that cannot be unpacked or a copy refused with an Error ends the trip
// quietly; from then on each failure is a find.
void Read(const SaveBlob& form, const std::string& blob) {
    const auto stored = form.Unpack(blob);
    if (!stored) return;
    NetWorkPlayData copy;
    try {
        copy = ReadCloudCopy(*stored);
    } catch (const Error&) {
        return;
    }
    // The copy is packed in the form that it came in. If that blob could not be unpacked, value()
    // would throw, which is a find as well.
    Require(ReadCloudCopy(form.Unpack(form.Pack(ToJson(copy))).value()) == copy,
            "a copy that was read can be uploaded and read again");

    // Starts at level 3 with the ad removal, so that a loss would show: after merging a copy at
    // level 1, the record must still be at 3 or more.
    PlayerData record{.curLevel = 3, .isVip = true, .RemberCurMil = kNow};
    MergeWithCloud(record, copy, kNow);
    // Uses the record's own moment, whatever the merge left there, and must come before the check
    // of the lives, which is promised only once the clock has run.
    RecomputeLives(record, record.RemberCurMil);
    Require(record.curLevel >= 3 && record.isVip, "no copy takes a level or the ad removal away");
    Require(record.physical >= 0 && record.physical <= kMaxLives, "the clock brings lives within their bounds");
    Require(IsWithinBounds(record), "a copy brings only fields within their bounds");
    Play(record);
    // The same test as before Play, so that a failure tells whether the merge or a sum broke the
    // bounds.
    Require(IsWithinBounds(record), "play's sums stop at their bounds");
    CopyToCloud(record, copy);
    // Only the document is read back here, since packing was tried above. What is new is the
    // values that play has changed.
    Require(ReadCloudCopy(ToJson(copy)) == copy, "an upload is a copy that every device reads back");
}

}  // namespace

std::vector<std::string> Seeds() {
    const Json copy = ToJson(NetWorkPlayData{.user_name = "龙", .user_Level = 9});
    // Amounts at their upper bounds, from where each further gain in Play would overstep.
    Json extreme = ToJson(NetWorkPlayData{.user_Level = kMostLevel,
                                          .user_tipsPropCount = kMostProps,
                                          .Coin = kMostTotal,
                                          .pkScore = kMostTotal,
                                          .combatPower = kMostCombatPower,
                                          .AttributesNums = AttributeList(kAttributeCount, kMostAttribute),
                                          .pkCount = kMostDailyAllowance});
    const Json atTheBounds = ToJson(NetWorkPlayData{.user_name = std::string(kMostNameBytes, 'a'),
                                                    .user_icon = kAvatars,
                                                    .user_WeekEndTime = kLatestMoment,
                                                    .IsRewardRankPk = kMostRank,
                                                    .freeTime = kMostUnlimitedLives,
                                                    .endfreeTime = kLatestUnlimitedLivesEnd,
                                                    .endRemainingTime = kLatestRefillEnd,
                                                    .pkTimess = kLatestMoment,
                                                    .RemberCurDay = kLatestDay});
    // Just past them, and a week end and day that no server's time makes.
    Json past = atTheBounds;
    // Replaces only these members and leaves the others at their bounds. The reader may refuse the
    // document or bring it within bounds: Read accepts either, but not a record that ends up
    // outside them.
    past.update({{"user_icon", kAvatars + 1},
                 {"user_WeekEndTime", std::numeric_limits<int64_t>::min()},
                 {"RemberCurDay", std::numeric_limits<int64_t>::max()},
                 {"IsRewardRankPk", -1},
                 {"freeTime", 3e38},
                 {"endfreeTime", 3e38},
                 {"user_name", std::string(kMostNameBytes + 1, 'a')}});
    Json lacking = copy;
    lacking.erase("Coin");
    std::vector<std::string> seeds;
    for (const Json& each :
         {copy, extreme, atTheBounds, past, lacking, Json::parse(R"({"user_Level": 5, "isFinishGuide": true})")}) {
        const std::string document = JsonText({{SaveBlob::kKey, each}});
        // Each of the six documents goes in at four depths, which makes 24 seeds: the bare
        // document, its compressed bytes, and a finished blob in either form.
        for (const std::string& seed : {document, Gzip::Compress(document), kPlain.Pack(each), kEncrypted.Pack(each)})
            seeds.push_back(seed);
    }
    return seeds;
}

void Try(const std::string& input) {
    Read(kPlain, input);
    Read(kEncrypted, input);
    // Here the input stands for the bytes beneath the encryption, where the compressed seeds fit.
    // The next line takes it for the document itself, where the bare ones fit. Mutations thus
    // reach the inner readers without having to keep the outer layers intact.
    Read(kEncrypted, Base64::Encode(Aes::Encrypt(kEncrypted.password, input)));
    Read(kPlain, Base64::Encode(Gzip::Compress(input)));
}

}  // namespace tilewyrm::fuzz
