/*
 * Checks that the codecs return what was put in and refuse anything damaged. Failure is an empty
 * result rather than an exception or partial output, so the tests cut and alter the input at every
 * position and expect nothing back.
 */
#include <gtest/gtest.h>

#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"

namespace tilewyrm {
namespace {

TEST(CodecTest, Base64IsStrict) {
    // The last pair encodes to 62, 63, 63, 62, and so covers both characters that the URL-safe
    // alphabet replaces.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(plain), text);
        EXPECT_EQ(Base64::Decode(text), plain);
    }
    // In turn: padding left out, too few digits for a byte, data after the padding, a trailing
    // space, and the URL-safe alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm8 ", "Zm-_"}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(CodecTest, GzipRefusesCutStreamsAndKeepsToItsBound) {
    const std::string plain(100000, 'a');
    const std::string packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed, plain.size()), plain);
    // One byte too little room must fail, not give a shortened text.
    EXPECT_FALSE(Gzip::Decompress(packed, plain.size() - 1));
    // Covers every shorter length, from nothing at all to a stream that lacks only its last byte.
    for (size_t size = 0; size < packed.size(); ++size) {
        EXPECT_FALSE(Gzip::Decompress(packed.substr(0, size), plain.size())) << size;
    }
}

TEST(CodecTest, AesNoticesAWrongKeyAndEveryChangedByte) {
    const std::string message = Aes::Encrypt("key", "a dragon's hoard");
    EXPECT_EQ(message.find("dragon"), std::string::npos);
    EXPECT_EQ(Aes::Decrypt("key", message), "a dragon's hoard");
    EXPECT_FALSE(Aes::Decrypt("Key", message));
    for (size_t index = 0; index < message.size(); ++index) {
        std::string changed = message;
        // Flips the lowest bit of one byte, so each position in the message is shown to be
        // protected.
        changed[index] ^= 1;
        EXPECT_FALSE(Aes::Decrypt("key", changed)) << index;
        EXPECT_FALSE(Aes::Decrypt("key", message.substr(0, index))) << index;
    }
}

}  // namespace
}  // namespace tilewyrm
