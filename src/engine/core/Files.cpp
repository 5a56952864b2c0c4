#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool WriteSynced(const fs::path& file, std::string_view bytes, mode_t mode) {
    // A leftover of a crash would keep its own permissions.
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    const bool synced = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

/// Makes a rename survive a power cut. Some file systems refuse this; the rename stands all the same.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t maxSize) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > maxSize) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, FileAccess access) {
    const fs::path temporary = file.string() + ".tmp";
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    if (!WriteSynced(temporary, bytes, mode) || rename(temporary.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        throw Error("cannot write {}: {}", file.string(), std::strerror(cause));
    }
    SyncFolder(file.parent_path());
}

void EnsureWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asking for permission is not enough: the superuser has it even where no file can be made, as in /proc.
    std::string probe = (folder / ".writable-XXXXXX").string();
    const int descriptor = error ? -1 : mkstemp(probe.data());
    if (!error && descriptor < 0) error.assign(errno, std::generic_category());
    if (error) throw Error("cannot write to the folder {}: {}", folder.string(), error.message());
    close(descriptor);
    unlink(probe.c_str());
}

fs::path FindResourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "resources" / "settings")) return folder / "resources";
    }
    throw Error("no resources folder beside or above {}", program.string());
}

fs::path UserDataFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw Error("HOME is not set; name a data folder with --data");
}

}  // namespace tilewyrm
