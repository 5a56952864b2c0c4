#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tilewyrm {

enum class FileAccess { Everyone, OwnerOnly };

/// The bytes of a regular file, or nothing when it is missing, cannot be read or is larger than `maxSize`.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

/// Writes a temporary file, syncs it and renames it over `file`, so that a crash or a full disk leaves the old
/// content whole. Throws an Error that names the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

/// Creates a folder if need be; throws an Error that names it unless files can be made in it.
void EnsureWritableFolder(const std::filesystem::path& folder);

/// The "resources" folder beside the running program or beside one of the folders above it.
std::filesystem::path FindResourceFolder();

/// The user's data folder for the application of this name.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace tilewyrm
