#include "framework/extras/files/EncryptStream.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/core/Settings.h"

namespace tilewyrm {
namespace {

constexpr size_t kKeyLength = 16;

std::string StreamKey() {
    std::string key = Settings::Get("keys").Text("streamKey");
    if (key.size() != kKeyLength) throw Error("keys.json: \"streamKey\" must be {} bytes long", kKeyLength);
    return key;
}

}  // namespace

EncryptStream::EncryptStream(const std::filesystem::path& path, Mode mode, Access access, Share share, int, bool)
    : EncryptStream(StreamKey(), path, mode, access, share) {}

EncryptStream::EncryptStream(const std::filesystem::path& path, Mode mode)
    : EncryptStream(StreamKey(), path, mode, Access::ReadWrite, Share::Read) {}

size_t EncryptStream::Read(std::span<uint8_t> array, size_t offset, size_t count) {
    const size_t got = FileStream::Read(array, offset, count);
    Veil(array, offset, got);
    return got;
}

void EncryptStream::Write(std::span<uint8_t> array, size_t offset, size_t count) {
    Veil(array, offset, count);
    FileStream::Write(array, offset, count);
}

void EncryptStream::EncryptFile() {
    FileStream plain(Name(), Mode::Open, Access::Read, Share::ReadWrite);
    std::array<uint8_t, kChunkSize> chunk{};
    // A stream that writes ahead of the reader would otherwise feed it until the disk is full.
    size_t left = std::filesystem::file_size(Name());
    while (const size_t got = plain.Read(chunk, 0, std::min(left, chunk.size()))) {
        Write(chunk, 0, got);
        left -= got;
    }
}

void EncryptStream::Veil(std::span<uint8_t> array, size_t offset, size_t count) const {
    for (uint8_t& byte : Slice(array, offset, count)) byte ^= KEY[offset++ % kKeyLength];
}

}  // namespace tilewyrm
