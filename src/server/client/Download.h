#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace tilewyrm::OrbenoFW {

/// Asks for a file's size, then fetches the bytes that `file` still lacks, reporting progress every frame.
/// It ends silently on a failure or when `Network::Pause` is set, and leaves what it has for the next attempt.
Routine Download(std::string url, std::filesystem::path file, std::function<void(int64_t now, int64_t total)> report);

}  // namespace tilewyrm::OrbenoFW
