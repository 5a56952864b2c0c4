/*
 * Encrypts and decrypts whole messages with AES-256-GCM. Both directions run through Transform,
 * which hashes the key text to the cipher's 32 bytes; Encrypt joins nonce, cipher text and tag,
 * and Decrypt cuts them apart again.
 */
#include "engine/codec/Aes.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/codec/Bytes.h"
#include "engine/codec/Digest.h"

namespace tilewyrm::Aes {
namespace {

// This is GCM's default nonce length, so Transform never sets one; another size would need an
// extra call there.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

std::string RawSha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Bytes::Require(SHA256(Bytes::In(bytes), bytes.size(), Bytes::Out(digest)) != nullptr, "digest");
    return digest;
}

/// Writes `tag` when encrypting and checks it when decrypting.
std::optional<std::string> Transform(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const bool encrypting = direction == Direction::Encrypt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const std::string rawKey = RawSha256(key);
    // GCM adds no padding, so the output is as long as the input.
    std::string output(input.size(), '\0');
    int written = 0;
    // The order matters: when decrypting, the tag is set before the final call, which checks it;
    // when encrypting, it can be read only after that call. The first failure skips the rest.
    const bool succeeded =
        cipher != nullptr &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes::In(rawKey), Bytes::In(nonce), encrypting) == 1 &&
        EVP_CipherUpdate(cipher, Bytes::Out(output), &written, Bytes::In(input), Bytes::Length(input)) == 1 &&
        (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, Bytes::Out(output) + written, &written) == 1 &&
        (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // The output may already hold decrypted bytes when the tag proves wrong, so it is dropped.
    if (!succeeded) return std::nullopt;
    return output;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view plain) {
    // Decrypt reads the nonce from the message, so it does not depend on how it is derived here.
    const std::string nonce = RawSha256(Digest::HmacSha256(key, plain)).substr(0, kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto cipherText = Transform(Direction::Encrypt, key, nonce, plain, tag);
    if (!cipherText) throw std::runtime_error("encryption failed");
    // 100 bytes of plain text give a message of 12 + 100 + 16 = 128.
    return nonce + *cipherText + tag;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view message) {
    // Without this test the size subtractions below would wrap around. Exactly 28 bytes is a valid
    // length and stands for empty content.
    if (message.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string tag(message.substr(message.size() - kTagSize));
    const std::string_view cipherText = message.substr(kNonceSize, message.size() - kNonceSize - kTagSize);
    return Transform(Direction::Decrypt, key, message.substr(0, kNonceSize), cipherText, tag);
}

}  // namespace tilewyrm::Aes
