#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Authenticated encryption (AES-256-GCM) under a key text of any length. A message is nonce, cipher text, tag.
namespace tilewyrm::Aes {

/// The nonce is derived from the key and the content, so equal inputs give equal files and builds repeat.
std::string Encrypt(std::string_view key, std::string_view plain);

/// Nothing when the key is wrong or the message was changed or cut off.
std::optional<std::string> Decrypt(std::string_view key, std::string_view message);

}  // namespace tilewyrm::Aes
