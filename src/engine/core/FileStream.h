#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace tilewyrm {

/// An open file, read and written in pieces. A subclass may change the bytes on their way. Every failure throws an
/// Error that names the file.
class FileStream {
public:
    enum class Mode { Open, OpenOrCreate, Create, Append };
    enum class Access { Read, Write, ReadWrite };
    /// A file that one stream opens with None can be open in no other.
    enum class Share { None, Read, ReadWrite };

    /// A good number of bytes to move at a time.
    static constexpr size_t kChunkSize = 4096;

    FileStream(std::filesystem::path path, Mode mode, Access access = Access::ReadWrite, Share share = Share::Read);
    virtual ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::filesystem::path& Name() const { return name; }

    /// Reads up to `count` bytes to `offset` in the array. Returns how many: 0 at the end of the file.
    virtual size_t Read(std::span<uint8_t> array, size_t offset, size_t count);
    virtual void Write(std::span<uint8_t> array, size_t offset, size_t count);

protected:
    /// Throws when that range does not lie in the array.
    std::span<uint8_t> Slice(std::span<uint8_t> array, size_t offset, size_t count) const;

private:
    std::filesystem::path name;
    int file;
};

}  // namespace tilewyrm
