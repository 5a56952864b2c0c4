#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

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

Error Failure(const char* action, const fs::path& file) {
    return Error("cannot {} {}: {}", action, file.string(), std::strerror(errno));
}

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0) close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor; }

private:
    int descriptor;
};

/// The names from `folder` down to `file`, which must lie below it.
fs::path StepsBelow(const fs::path& folder, const fs::path& file) {
    const fs::path steps = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (steps.empty() || steps == "." || *steps.begin() == ".." || !steps.has_filename()) {
        throw Error("{} does not lie in {}", file.string(), folder.string());
    }
    return steps;
}

/// The folder that holds the last step, opened from `folder` one step at a time, each refused if it is a link. Folders
/// missing on the way are made.
int OpenFolderOf(const fs::path& folder, const fs::path& steps, const fs::path& file) {
    int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const fs::path& step : steps.parent_path()) {
        if (at < 0) break;
        mkdirat(at, step.c_str(), 0755);  // When it fails, the open says why.
        const int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int cause = errno;
        close(at);
        errno = cause;
        at = next;
    }
    if (at < 0) throw Failure("open the folder of", file);
    return at;
}

/// Whether the descriptor is a regular file that has no other name.
bool IsOwnFile(int descriptor) {
    struct stat facts {};
    return fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_nlink == 1;
}

}  // namespace

OpenFile::~OpenFile() {
    if (descriptor >= 0) close(descriptor);
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), name(std::move(other.name)) {}

int64_t OpenFile::Size() const {
    struct stat facts {};
    if (fstat(descriptor, &facts) != 0) throw Failure("measure", name);
    return facts.st_size;
}

void OpenFile::Resize(int64_t size) {
    if (ftruncate(descriptor, size) != 0) throw Failure("resize", name);
}

void OpenFile::WriteAt(int64_t offset, std::string_view bytes) {
    if (lseek(descriptor, offset, SEEK_SET) != offset || !WriteAll(descriptor, bytes)) throw Failure("write", name);
}

OpenFile OpenBelow(const fs::path& folder, const fs::path& file) {
    const fs::path steps = StepsBelow(folder, file);
    const Descriptor parent(OpenFolderOf(folder, steps, file));
    const std::string name = steps.filename().string();
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kMode = 0644;

    int descriptor = openat(parent.Get(), name.c_str(), kFlags, kMode);
    if (descriptor >= 0 && IsOwnFile(descriptor)) return {descriptor, file};
    if (descriptor >= 0) {
        close(descriptor);
    } else if (errno != ELOOP) {
        throw Failure("open", file);
    }
    // A link, or something that is not a file of its own, stands there: it goes, and the file is made anew.
    unlinkat(parent.Get(), name.c_str(), 0);
    descriptor = openat(parent.Get(), name.c_str(), kFlags | O_EXCL, kMode);
    if (descriptor < 0) throw Failure("open", file);
    return {descriptor, file};
}

void RenameBelow(const fs::path& folder, const fs::path& from, const fs::path& to) {
    const fs::path fromSteps = StepsBelow(folder, from);
    const fs::path toSteps = StepsBelow(folder, to);
    if (fromSteps.parent_path() != toSteps.parent_path()) {
        throw Error("cannot rename {} to {}: they lie in different folders", from.string(), to.string());
    }
    const Descriptor parent(OpenFolderOf(folder, toSteps, to));
    if (renameat(parent.Get(), fromSteps.filename().c_str(), parent.Get(), toSteps.filename().c_str()) != 0) {
        throw Failure("rename", from);
    }
}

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
