/*
 * Computes hashes, keyed hashes, password hashes and random tokens, all returned as lower-case
 * hex. Each fills a buffer large enough for any OpenSSL digest, and Hex writes out the part in
 * use. A failing library call throws through Bytes::Require.
 */
#include "engine/codec/Digest.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>

#include "engine/codec/Bytes.h"

namespace tilewyrm::Digest {
namespace {

// Changing the rounds or the byte count changes every result of Password, so hashes kept from
// before would no longer match.
constexpr int kPasswordRounds = 20000;
constexpr int kPasswordBytes = 32;
constexpr int kTokenBytes = 16;

using Buffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

// Gives two characters per byte, so a SHA-256 digest becomes 64. Callers that need raw bytes
// cannot use these results directly.
std::string Hex(const Buffer& buffer, unsigned length) {
    return fmt::format("{:02x}", fmt::join(buffer.begin(), buffer.begin() + length, ""));
}

std::string Compute(const EVP_MD* algorithm, std::string_view bytes) {
    Buffer buffer{};
    unsigned length = 0;
    Bytes::Require(EVP_Digest(bytes.data(), bytes.size(), buffer.data(), &length, algorithm, nullptr) == 1, "digest");
    return Hex(buffer, length);
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Compute(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    Buffer buffer{};
    unsigned length = 0;
    const auto* result =
        HMAC(EVP_sha256(), key.data(), Bytes::Length(key), Bytes::In(bytes), bytes.size(), buffer.data(), &length);
    Bytes::Require(result != nullptr, "HMAC");
    return Hex(buffer, length);
}

// The same password and salt give the same text, so a check repeats the call with the stored salt
// and compares the results.
std::string Password(std::string_view password, std::string_view salt) {
    Buffer buffer{};
    const int result = PKCS5_PBKDF2_HMAC(password.data(), Bytes::Length(password), Bytes::In(salt), Bytes::Length(salt),
                                         kPasswordRounds, EVP_sha256(), kPasswordBytes, buffer.data());
    Bytes::Require(result == 1, "password hashing");
    return Hex(buffer, kPasswordBytes);
}

bool Equal(std::string_view left, std::string_view right) {
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both. Its
    // running time does not depend on where the contents differ.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string RandomToken() {
    Buffer buffer{};
    // A failed draw throws, so the zeroed buffer is never handed out as a token. 16 bytes make 32
    // characters.
    Bytes::Require(RAND_bytes(buffer.data(), kTokenBytes) == 1, "drawing random bytes");
    return Hex(buffer, kTokenBytes);
}

}  // namespace tilewyrm::Digest
