// The cloud copy. An input is tried as each layer in turn: the blob, the bytes in it, and the document in those.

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
    RandomSource random(1);
    SettleWin(record);
    GrantReward(record, {.coins = 120, .rations = 30, .undoProps = 3, .hintProps = 3, .shuffleProps = 3});
    if (record.rations > 0) Feed(record, random);
    PropOffer::Of(0)->Buy(record);
    PropOffer::Of(1)->GrantAd(record);
    BuyBattle(record);
    GrantAdBattle(record);
}

void Read(const SaveBlob& form, const std::string& blob) {
    const auto stored = form.Unpack(blob);
    if (!stored) return;
    NetWorkPlayData copy;
    try {
        copy = ReadCloudCopy(*stored);
    } catch (const Error&) {
        return;
    }
    Require(ReadCloudCopy(form.Unpack(form.Pack(ToJson(copy))).value()) == copy,
            "a copy that was read can be uploaded and read again");

    PlayerData record{.curLevel = 3, .isVip = true};
    MergeWithCloud(record, copy, kNow);
    RecomputeLives(record, record.RemberCurMil);
    Require(record.curLevel >= 3 && record.isVip, "no copy takes a level or the ad removal away");
    Require(record.physical >= 0 && record.physical <= kMaxLives, "the clock brings lives within their bounds");
    Require(IsWithinBounds(record), "a copy brings only counts that play can make");
    Play(record);
    Require(IsWithinBounds(record), "play's sums stop at their bounds");
}

}  // namespace

std::vector<std::string> Seeds() {
    const Json copy = ToJson(NetWorkPlayData{.user_name = "龙", .user_Level = 9});
    Json extreme = ToJson(NetWorkPlayData{.user_Level = kMostLevel,
                                          .user_tipsPropCount = kMostProps,
                                          .Coin = kMostTotal,
                                          .pkScore = kMostTotal,
                                          .combatPower = kMostCombatPower,
                                          .AttributesNums = AttributeList(kAttributeCount, kMostAttribute),
                                          .pkCount = kMostDailyAllowance});
    Json lacking = copy;
    lacking.erase("Coin");
    std::vector<std::string> seeds;
    for (const Json& each : {copy, extreme, lacking, Json::parse(R"({"user_Level": 5, "isFinishGuide": true})")}) {
        const std::string document = JsonText({{SaveBlob::kKey, each}});
        for (const std::string& seed : {document, Gzip::Compress(document), kPlain.Pack(each), kEncrypted.Pack(each)})
            seeds.push_back(seed);
    }
    return seeds;
}

void Try(const std::string& input) {
    Read(kPlain, input);
    Read(kEncrypted, input);
    Read(kEncrypted, Base64::Encode(Aes::Encrypt(kEncrypted.password, input)));
    Read(kPlain, Base64::Encode(Gzip::Compress(input)));
}

}  // namespace tilewyrm::fuzz
