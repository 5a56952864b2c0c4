#pragma once

#include <filesystem>
#include <optional>

namespace tilewyrm::OrbenoFW {

/// The place in the data folder for a file whose name comes from outside: a cached reply, a download or a bundle.
/// Nothing when the name leads out of the folder or onto one of the game's own files.
std::optional<std::filesystem::path> SafePath(const std::filesystem::path& name);

}  // namespace tilewyrm::OrbenoFW
