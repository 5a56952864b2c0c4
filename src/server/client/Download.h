#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"

namespace tilewyrm::OrbenoFW {

/// Asks for a file's size, then fetches the bytes that `file` still lacks, reporting progress every frame.
/// It ends silently on a failure, when `Network::Pause` is set or when the file is announced empty, and leaves what it
/// has for the next attempt. It reports `now` equal to `total` only for a file that holds all the announced bytes.
Routine Download(std::string url, std::filesystem::path file, std::function<void(int64_t now, int64_t total)> report);

/// Asks for a file's size and hands on the size that the server announces, or nothing when it announces none, or an
/// empty file.
Routine AnnouncedSize(std::string url, std::function<void(std::optional<int64_t> total)> then);

/// Whether a file of `size` bytes is the whole of a download: not empty, and as long as announced.
constexpr bool IsWholeDownload(int64_t size, int64_t announced) {
    return announced > 0 && size == announced;
}

}  // namespace tilewyrm::OrbenoFW
