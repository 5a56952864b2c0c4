#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Zip archives, whole and in memory.
namespace tilewyrm::Zip {

/// One file of an archive.
struct Entry {
    std::string path;
    std::string bytes;
};

/// Equal entries give equal archives: nothing is compressed and no time is recorded.
std::string Pack(const std::vector<Entry>& entries);

/// The files in their order, without folders. Nothing when any is damaged or together they exceed `maxSize` bytes.
std::optional<std::vector<Entry>> Unpack(std::string_view archive, size_t maxSize);

}  // namespace tilewyrm::Zip
