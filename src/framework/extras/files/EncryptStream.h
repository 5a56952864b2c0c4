#pragma once

#include <string>

#include "engine/core/FileStream.h"

namespace tilewyrm {

/// A file whose bytes are XORed with `streamKey` of keys.json: a veil, not a protection. The key follows a byte's
/// place in the caller's buffer, not in the file, so read with the offsets that were written with.
class EncryptStream final : public FileStream {
public:
    /// The last two are hints that this platform has no use for: its streams are unbuffered and blocking.
    EncryptStream(const std::filesystem::path& path, Mode mode, Access access, Share share, int bufferSize,
                  bool useAsync);
    EncryptStream(const std::filesystem::path& path, Mode mode);

    size_t Read(std::span<uint8_t> array, size_t offset, size_t count) override;
    /// Leaves the array veiled.
    void Write(std::span<uint8_t> array, size_t offset, size_t count) override;
    /// Writes the file's own bytes through this stream. On a stream just opened, that veils or unveils it in place.
    void EncryptFile();

private:
    /// The key comes first, so that a bad one stops the stream before it empties a file.
    EncryptStream(std::string key, const std::filesystem::path& path, Mode mode, Access access, Share share)
        : FileStream(path, mode, access, share), KEY(std::move(key)) {}

    void Veil(std::span<uint8_t> array, size_t offset, size_t count) const;

    std::string KEY;
};

}  // namespace tilewyrm
