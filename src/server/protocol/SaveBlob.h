#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace tilewyrm::OrbenoFW {

/// Packs a record for the cloud: a JSON document holding it under one key, gzip-compressed, as Base64 text.
/// The server keeps blobs as they were sent, so every later version must go on reading this form.
struct SaveBlob {
    static constexpr const char* kKey = "gamedata_data";
    static constexpr size_t kMaxDocumentSize = size_t{4} << 20;

    /// The settings of the cloud copy: not encrypted, with the password of `keys.json` at hand.
    static SaveBlob ForCloud();

    std::string Pack(const Json& record) const;
    /// Nothing when the blob is damaged, holds no record, or inflates past `kMaxDocumentSize`.
    std::optional<Json> Unpack(std::string_view blob) const;

    bool encrypted = false;
    std::string password;
};

}  // namespace tilewyrm::OrbenoFW
