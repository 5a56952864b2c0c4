// The cloud copy. An input is tried as each layer in turn: the blob, the bytes in it, and the document in those.

#include "Harness.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Record.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/Lives.h"
#include "server/protocol/SaveBlob.h"

namespace tilewyrm::fuzz {
namespace {

using OrbenoFW::SaveBlob;

const SaveBlob kPlain;
const SaveBlob kEncrypted{.encrypted = true, .password = "fuzz"};

void Read(const SaveBlob& form, const std::string& blob) {
    const auto stored = form.Unpack(blob);
    if (!stored) return;
    NetWorkPlayData copy;
    try {
        copy = FromJson<NetWorkPlayData>(*stored);
    } catch (const Error&) {
        return;
    }
    Require(FromJson<NetWorkPlayData>(form.Unpack(form.Pack(ToJson(copy))).value()) == copy,
            "a copy that was read can be uploaded and read again");

    PlayerData record{.curLevel = 3, .isVip = true};
    MergeWithCloud(record, copy);
    RecomputeLives(record);
    Require(record.curLevel >= 3 && record.isVip, "no copy takes a level or the ad removal away");
    Require(record.physical >= 0 && record.physical <= kMaxLives, "the clock brings lives within their bounds");
}

}  // namespace

std::vector<std::string> Seeds() {
    const Json copy = ToJson(NetWorkPlayData{.user_name = "龙", .user_Level = 9});
    const std::string document = JsonText({{SaveBlob::kKey, copy}});
    return {document, Gzip::Compress(document), kPlain.Pack(copy), kEncrypted.Pack(copy)};
}

void Try(const std::string& input) {
    Read(kPlain, input);
    Read(kEncrypted, input);
    Read(kEncrypted, Base64::Encode(Aes::Encrypt(kEncrypted.password, input)));
    Read(kPlain, Base64::Encode(Gzip::Compress(input)));
}

}  // namespace tilewyrm::fuzz
