/*
 * Turns a record into text and back: Unpack undoes the steps of Pack in reverse order, and a step
 * that yields nothing makes the whole result empty.
 */
#include "server/protocol/SaveBlob.h"

#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"

namespace tilewyrm::OrbenoFW {

SaveBlob SaveBlob::ForCloud() {
    return {.encrypted = false, .password = Settings::Get("keys").Text("saveBlobPassword")};
}

std::string SaveBlob::Pack(const Json& record) const {
    const std::string bytes = Gzip::Compress(JsonText({{kKey, record}}));
    return Base64::Encode(encrypted ? Aes::Encrypt(password, bytes) : bytes);
}

std::optional<Json> SaveBlob::Unpack(std::string_view blob) const {
    auto bytes = Base64::Decode(blob);
    // The blob carries no mark of its encryption, so `encrypted` and the password must match those
    // used by Pack.
    if (bytes && encrypted) bytes = Aes::Decrypt(password, *bytes);
    if (bytes) bytes = Gzip::Decompress(*bytes, kMaxDocumentSize);
    const auto document = bytes ? ParseJson(*bytes) : std::nullopt;
    if (!document || !document->contains(kKey)) return std::nullopt;
    // A JSON null under the key still counts as a record and comes back inside the optional.
    return std::make_optional(document->at(kKey));
}

}  // namespace tilewyrm::OrbenoFW
