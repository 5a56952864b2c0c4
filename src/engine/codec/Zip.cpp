/*
 * Writes and reads zip archives through libzip, with memory buffers in place of files. Reference
 * counts carry the ownership: libzip takes over one reference to a source when a call succeeds,
 * while the local guard still releases its own, so each such call is paired with a
 * zip_source_keep. Packing closes the archive into its output source and then reads that source
 * back. Unpacking reads each entry under one size budget for the whole archive.
 */
#include "engine/codec/Zip.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/codec/Bytes.h"

namespace tilewyrm::Zip {
namespace {

// The day is in the low five bits and the month in the next four: 1 << 5 | 1 is 0x21, with 0 for
// the year 1980.
constexpr zip_uint16_t kFirstDosDate = 0x21;  // 1 January 1980

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The 0 tells libzip not to free the bytes. It does not copy them either, so they must outlive the
// source and any archive that uses it.
Source Buffer(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Bytes::Require(source != nullptr, "making a zip buffer");
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (archive) zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

/// Reads to the very end, which is where a checksum is tested. The sizes that an archive claims are not believed.
template <class Stream>
std::optional<std::string> ReadAll(zip_int64_t (*read)(Stream*, void*, zip_uint64_t), Stream* stream, size_t maxSize) {
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
        // The sign is tested first, because a negative count would turn into a huge unsigned
        // number in the sum.
        if (count < 0 || bytes.size() + count > maxSize) return std::nullopt;
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

}  // namespace

std::string Pack(const std::vector<Entry>& entries) {
    const Source output = Buffer({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    Bytes::Require(archive != nullptr, "starting a zip");
    for (const Entry& entry : entries) {
        const Source content = Buffer(entry.bytes);
        const zip_int64_t index = zip_file_add(archive.get(), entry.path.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        Bytes::Require(index >= 0, "adding to a zip");
        zip_source_keep(content.get());
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0);
    }
    // libzip reads the contents only now, so the entries must have stayed unchanged until here. If
    // closing fails, the guard still discards the archive.
    Bytes::Require(zip_close(archive.get()) == 0, "finishing a zip");
    static_cast<void>(archive.release());  // Closing has freed it.

    Bytes::Require(zip_source_open(output.get()) == 0, "reading a zip back");
    return ReadAll(zip_source_read, output.get(), std::string().max_size()).value();
}

std::optional<std::vector<Entry>> Unpack(std::string_view archive, size_t maxSize) {
    if (archive.empty()) return std::nullopt;  // libzip would take it for an archive without files.
    // The temporary source goes at the end of this statement; the reference that the archive holds
    // keeps the buffer alive.
    const Archive opened = Open(Buffer(archive), ZIP_RDONLY);
    if (!opened) return std::nullopt;

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(opened.get(), 0); ++index) {
        const char* path = zip_get_name(opened.get(), index, 0);
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(opened.get(), index, 0),
                                                                     zip_fclose);
        auto bytes = path && file ? ReadAll(zip_fread, file.get(), maxSize) : std::nullopt;
        if (!bytes) return std::nullopt;
        // What is left is the limit for the next entry: of 100 bytes, a first file of 60 leaves
        // 40.
        maxSize -= bytes->size();
        if (!std::string_view(path).ends_with('/')) entries.push_back({path, std::move(*bytes)});
    }
    return entries;
}

}  // namespace tilewyrm::Zip
