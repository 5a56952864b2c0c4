#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/Url.h"

/// How client and server prove to each other that they hold the signing key.
namespace tilewyrm::OrbenoFW::Signing {

/// Stands between a reply's JSON text and its digest.
inline constexpr std::string_view kReplySeparator = "|&&|";

/// The "sign" of a request: it covers the raw values in key order, but not the keys.
std::string RequestSignature(const Form& parameters, std::string_view key);

/// The digest that ties a reply to the "time" of the request it answers.
std::string ReplyDigest(std::string_view text, int64_t time, std::string_view key);

/// The whole reply body: text, separator, digest.
std::string SignReply(std::string_view text, int64_t time, std::string_view key);

}  // namespace tilewyrm::OrbenoFW::Signing
