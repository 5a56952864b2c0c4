// The local save. An input is the file's CBOR, or the same as a JSON text; the right checksum is added to it.

#include "framework/record/SaveFile.h"

#include <zlib.h>

#include "Harness.h"
#include "engine/core/Cbor.h"
#include "engine/core/Json.h"
#include "framework/rules/Lives.h"

namespace tilewyrm::fuzz {

std::vector<std::string> Seeds() {
    std::string body = EncodeSave({.name = "龙", .physical = 2, .freeTime = 90, .endRemainingTime = 2000});
    body.resize(body.size() - sizeof(uint32_t));
    return {body, JsonText(ParseCbor(body).value())};
}

void Try(const std::string& input) {
    DecodeSave(input);

    const auto json = ParseJson(input);
    std::string file = json ? ToCbor(*json) : input;
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size());
    for (const int shift : {24, 16, 8, 0}) file += static_cast<char>(crc >> shift);
    auto record = DecodeSave(file);
    if (!record) return;

    Require(DecodeSave(EncodeSave(*record)) == record, "a record that was read can be saved and read again");
    UnlimitedLivesText(record->freeTime);
    RecomputeLives(*record, record->RemberCurMil);
    Require(record->physical >= 0 && record->physical <= kMaxLives, "the clock brings lives within their bounds");
}

}  // namespace tilewyrm::fuzz
