#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Whole-buffer gzip.
namespace tilewyrm::Gzip {

std::string Compress(std::string_view bytes);

/// Nothing when the stream is damaged, cut off, or would inflate past `maxSize` bytes.
std::optional<std::string> Decompress(std::string_view bytes, size_t maxSize);

}  // namespace tilewyrm::Gzip
