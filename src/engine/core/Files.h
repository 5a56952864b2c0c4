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

/// A file opened to be read and written, closed when this goes. Every failure throws an Error that names it.
class OpenFile {
public:
    OpenFile(int descriptor, std::filesystem::path name) : descriptor(descriptor), name(std::move(name)) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&&) = delete;

    int64_t Size() const;
    void Resize(int64_t size);
    void WriteAt(int64_t offset, std::string_view bytes);

private:
    int descriptor;
    std::filesystem::path name;
};

/// Opens `file`, a path below `folder`, keeping what it holds, and makes it and the folders on its way when they are
/// missing. No symbolic link below `folder` is followed, since the name may come from outside: a link on the way is
/// refused, and one that stands at the file's own place, dangling or not, is replaced by a new, empty file, as is a
/// second name of another file. Throws an Error that names the file.
OpenFile OpenBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

/// Renames `from` to `to`, which lie in one folder below `folder`, following no symbolic link on the way. A link at
/// `to` is replaced. Throws an Error that names the file.
void RenameBelow(const std::filesystem::path& folder, const std::filesystem::path& from,
                 const std::filesystem::path& to);

/// Creates a folder if need be; throws an Error that names it unless files can be made in it.
void EnsureWritableFolder(const std::filesystem::path& folder);

/// The "resources" folder beside the running program or beside one of the folders above it.
std::filesystem::path FindResourceFolder();

/// The user's data folder for the application of this name.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace tilewyrm
