/*
 * Builds the MD5 digests for both directions; SignReply relies on ReplyDigest, so a reply is
 * signed and checked by one formula.
 */
#include "server/protocol/Signing.h"

#include <fmt/format.h>

#include "engine/codec/Digest.h"

namespace tilewyrm::OrbenoFW::Signing {

std::string RequestSignature(const Form& parameters, std::string_view key) {
    std::string text;
    // The values are joined without separators: "1" and "23" with the key "k" are hashed as
    // "123k".
    for (const auto& parameter : parameters) text += parameter.second;
    return Digest::Md5(text.append(key));
}

std::string ReplyDigest(std::string_view text, int64_t time, std::string_view key) {
    return Digest::Md5(fmt::format("{}{}{}", text, time, key));
}

std::string SignReply(std::string_view text, int64_t time, std::string_view key) {
    return fmt::format("{}{}{}", text, kReplySeparator, ReplyDigest(text, time, key));
}

}  // namespace tilewyrm::OrbenoFW::Signing
