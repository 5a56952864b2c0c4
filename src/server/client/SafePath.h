#pragma once

#include <filesystem>
#include <optional>

namespace tilewyrm::OrbenoFW {

/// The place in the data folder for a file whose name comes from outside: a cached reply, a download or a bundle.
/// Nothing when the name leads out of the folder or onto one of the game's own files, or a symbolic link stands
/// anywhere on the way, dangling or not. Writers open the place with OpenBelow, which follows no link either.
std::optional<std::filesystem::path> SafePath(const std::filesystem::path& name);

/// The data folder as SafePath resolves it, below which its places lie.
std::filesystem::path SafeFolder();

}  // namespace tilewyrm::OrbenoFW
