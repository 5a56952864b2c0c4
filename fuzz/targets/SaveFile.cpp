// The local save. An input is the file's CBOR, or the same as a JSON text; the right checksum is added to it.

#include "framework/record/SaveFile.h"

#include <zlib.h>

#include <cmath>
#include <limits>

#include "Harness.h"
#include "engine/core/Cbor.h"
#include "engine/core/Json.h"
#include "framework/record/RecordBounds.h"
#include "framework/rules/Lives.h"

namespace tilewyrm::fuzz {

// Feeds fuzz inputs to the save's decoder and holds whatever it accepts to the record's rules.
// Seeds encodes four records as CBOR, and as JSON where that can be done, each without its
// checksum. Try gives the input a matching checksum, so that changed bytes get past that check to
// the decoding behind it, then saves, rereads and advances the record.
std::vector<std::string> Seeds() {
    const PlayerData atTheBounds{.icon = kAvatars,
                                 .name = std::string(kMostNameBytes, 'a'),
                                 .freeTime = kMostUnlimitedLives,
                                 .endfreeTime = kLatestUnlimitedLivesEnd,
                                 .RemainingTime = kLongestRefill,
                                 .endRemainingTime = kLatestRefillEnd,
                                 .RemberCurDay = kLatestDay,
                                 .RemberCurMil = kLatestMoment,
                                 .remberWeek = kLatestMoment};
    // Just past them, as an older game could have written; and a time that is not a number.
    PlayerData past = atTheBounds;
    past.icon = 0;
    // The dragon takes four bytes in UTF-8, so the name ends four bytes past the limit, and the
    // limit falls right before the character.
    past.name += "🐉";
    past.freeTime = 3e38;
    past.endfreeTime = 3e38;
    past.RemberCurDay = std::numeric_limits<int64_t>::max();
    past.remberWeek = std::numeric_limits<int64_t>::min();
    PlayerData notANumber = atTheBounds;
    notANumber.endRemainingTime = std::nan("");

    std::vector<std::string> seeds;
    for (const PlayerData& record : {PlayerData{.name = "龙", .physical = 2, .freeTime = 90, .endRemainingTime = 2000},
                                     atTheBounds, past, notANumber}) {
        std::string body = EncodeSave(record);
        // EncodeSave ends its output with the four bytes of the checksum, which Try works out
        // anew.
        body.resize(body.size() - sizeof(uint32_t));
        seeds.push_back(body);
        // JSON cannot write NaN, so that record is seeded as CBOR alone.
        if (const auto json = ParseCbor(body); json && !std::isnan(record.endRemainingTime)) {
            seeds.push_back(JsonText(*json));
        }
    }
    return seeds;
}

void Try(const std::string& input) {
    // The bare input goes in first, to try the path where the checksum does not match. Its result
    // does not matter.
    DecodeSave(input);

    const auto json = ParseJson(input);
    std::string file = json ? ToCbor(*json) : input;
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size());
    // The highest byte goes first: a checksum of 0x12345678 appends 12 34 56 78.
    for (const int shift : {24, 16, 8, 0}) file += static_cast<char>(crc >> shift);
    auto record = DecodeSave(file);
    if (!record) return;

    Require(IsWithinBounds(*record), "a save is held within the bounds");
    // A refusal fails this too, since an empty result equals no record.
    Require(DecodeSave(EncodeSave(*record)) == record, "a record that was read can be saved and read again");
    UnlimitedLivesText(record->freeTime);
    // The clock is the record's own moment, so the outcome rests on the input and not on when the
    // run takes place.
    RecomputeLives(*record, record->RemberCurMil);
    Require(record->physical >= 0 && record->physical <= kMaxLives, "the clock brings lives within their bounds");
}

}  // namespace tilewyrm::fuzz
