/*
 * Wraps OpenSSL's block functions, correcting their buffer sizes and checking the text's shape
 * before decoding.
 */
#include "engine/codec/Base64.h"

#include <openssl/evp.h>

#include "engine/codec/Bytes.h"

namespace tilewyrm::Base64 {

std::string Encode(std::string_view bytes) {
    // The extra byte is for the terminator that OpenSSL writes: 4 bytes need 8 characters, so 9
    // are reserved and resize cuts back to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes::Out(text), Bytes::In(bytes), Bytes::Length(bytes)));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    // OpenSSL reads '=' anywhere as zero bits and skips outer blanks, so the shape is checked here.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding; min covers the
    // text that has none.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes::Out(bytes), Bytes::In(text), Bytes::Length(text)) < 0) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "TQ==" decodes to 3, of which the last 2 are dropped.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace tilewyrm::Base64
