/*
 * Packs and unpacks gzip data in memory with zlib. Both directions start from a stream that points
 * into the caller's bytes, then leave zlib's state to a guard that frees it on every way out.
 * Packing takes one step into a buffer sized beforehand; unpacking goes chunk by chunk, since the
 * final size is not known.
 */
#include "engine/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "engine/codec/Bytes.h"

namespace tilewyrm::Gzip {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Filled in before zlib is started on it: the state made then points back at its stream, which
// must stay where it is.
z_stream Reading(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = Bytes::In(bytes);
    stream.avail_in = Bytes::Length(bytes);
    return stream;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream = Reading(bytes);
    const int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    Bytes::Require(status == Z_OK, "starting gzip");
    const StreamGuard guard(&stream, deflateEnd);

    // With room for the worst case, a single call can finish the stream; the unused tail is cut
    // off below.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Bytes::Out(packed);
    stream.avail_out = Bytes::Length(packed);
    Bytes::Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "gzip");
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes, size_t maxSize) {
    z_stream stream = Reading(bytes);
    Bytes::Require(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "starting gunzip");
    const StreamGuard guard(&stream, inflateEnd);

    std::string plain;
    std::string chunk(kChunkSize, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = Bytes::Out(chunk);
        stream.avail_out = kChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        // Tested after each chunk, so at most one chunk is inflated beyond the limit, and none of
        // it is kept.
        if (stream.total_out > maxSize) return std::nullopt;
        plain.append(chunk, 0, kChunkSize - stream.avail_out);
    }
    // Input that is cut off ends the loop too, with Z_BUF_ERROR, because inflate can make no more
    // progress.
    if (status != Z_STREAM_END) return std::nullopt;
    return plain;
}

}  // namespace tilewyrm::Gzip
