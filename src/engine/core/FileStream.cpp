/*
 * Wraps a POSIX file descriptor that is opened and locked in the constructor and closed in the
 * destructor. Reads and writes first check their range against the caller's array, then move bytes
 * at the file's current position. Failures become an Error with the file's name and, for system
 * calls, the cause from errno.
 */
#include "engine/core/FileStream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

// The process's umask takes away from these permissions when a file is made.
constexpr mode_t kPermissions = 0666;

int FlagsFor(FileStream::Mode mode, FileStream::Access access) {
    using enum FileStream::Access;
    const int flags = O_CLOEXEC | (access == Read ? O_RDONLY : access == Write ? O_WRONLY : O_RDWR);
    if (mode == FileStream::Mode::Open) return flags;
    return flags | O_CREAT | (mode == FileStream::Mode::Append ? O_APPEND : 0);
}

Error Failure(const char* action, const std::filesystem::path& file) {
    // Fetched before anything else, since building the message could change errno.
    const char* cause = std::strerror(errno);
    return Error("cannot {} {}: {}", action, file.string(), cause);
}

}  // namespace

// The path must be declared before the descriptor in the class, because opening uses the stored
// name. Create needs an access that writes, or ftruncate fails.
FileStream::FileStream(std::filesystem::path path, Mode mode, Access access, Share share)
    : name(std::move(path)), file(open(name.c_str(), FlagsFor(mode, access), kPermissions)) {
    if (file < 0) throw Failure("open", name);
    // The file is emptied only once it is known that nobody keeps it to themselves.
    const bool locked = flock(file, LOCK_NB | (share == Share::None ? LOCK_EX : LOCK_SH)) == 0;
    if (locked && (mode != Mode::Create || ftruncate(file, 0) == 0)) return;
    // Built before close can overwrite errno. The destructor does not run for a constructor that
    // throws, so the descriptor is closed here.
    const Error failure = Failure("open", name);
    close(file);
    throw failure;
}

FileStream::~FileStream() {
    close(file);
}

size_t FileStream::Read(std::span<uint8_t> array, size_t offset, size_t count) {
    // A single call, which may return fewer bytes than asked for before the end of the file; only
    // 0 means the end.
    const ssize_t got = read(file, Slice(array, offset, count).data(), count);
    if (got < 0) throw Failure("read", name);
    return got;
}

void FileStream::Write(std::span<uint8_t> array, size_t offset, size_t count) {
    // The system may accept only part: if 1000 of 4096 bytes are written, the next round offers
    // the remaining 3096.
    for (auto rest = Slice(array, offset, count); !rest.empty();) {
        const ssize_t written = write(file, rest.data(), rest.size());
        if (written < 0) throw Failure("write", name);
        rest = rest.subspan(written);
    }
}

std::span<uint8_t> FileStream::Slice(std::span<uint8_t> array, size_t offset, size_t count) const {
    // Subtracting after the first test avoids a sum that could wrap around. With 10 bytes and
    // offset 4, a count of 6 passes and 7 throws; offset 10 with count 0 gives an empty range.
    if (offset > array.size() || count > array.size() - offset) {
        throw Error("{}: the range leaves the buffer", name.string());
    }
    return array.subspan(offset, count);
}

}  // namespace tilewyrm
