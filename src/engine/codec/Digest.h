#pragma once

#include <string>
#include <string_view>

/// Message digests, each as lower-case hexadecimal digits. Like everything in this folder, they hold bytes in strings.
namespace tilewyrm::Digest {

/// For formats that ask for it; MD5 is no protection for a secret.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// A deliberately slow digest (PBKDF2) for storing a password.
std::string Password(std::string_view password, std::string_view salt);

/// Compares in a time that does not tell where the two differ.
bool Equal(std::string_view left, std::string_view right);

/// 128 bits from the system's secure source, for salts and tokens. Never for game rules.
std::string RandomToken();

}  // namespace tilewyrm::Digest
