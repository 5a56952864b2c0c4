/*
 * Mounts a small tmpfs over a folder and puts it into one faulty state at a time. The constructor
 * keeps a failed mount as text instead of throwing, and Set throws that text when it is called.
 * Set goes through Undo first, and the fault field tells Undo which change to reverse. The
 * destructor undoes the fault, then detaches the mount.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

/// Room for the game's files with some to spare, in the pages that the file system counts in.
constexpr char kSize[] = "size=256k";
constexpr char kFiller[] = "filler";
constexpr char kSave[] = "Data.txt";

/// Sets or clears the flag that refuses any change of a file, a rename over it included, to the superuser too.
void SetImmutable(const std::filesystem::path& file, bool immutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw Error("cannot open {}: {}", file.string(), std::strerror(errno));
    int flags = 0;
    // The new flags are worked out from those just read, so the file's other flags survive. If the
    // read fails, the write is skipped and errno still belongs to the read.
    const bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                       ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    // Kept before close, which may overwrite errno.
    const int cause = errno;
    close(descriptor);
    if (!done) throw Error("cannot pin {}: {}", file.string(), std::strerror(cause));
}

}  // namespace

// The value of the enumerator is the index, so the names must stay in the order of Fault:
// PinnedSave is 3 and gives "FailingRename".
const char* NameOf(SmallDisk::Fault fault) {
    static constexpr const char* kNames[] = {"NoFault", "FullDisk", "ReadOnlyFolder", "FailingRename"};
    return kNames[static_cast<int>(fault)];
}

SmallDisk::SmallDisk(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    mounted = mount("tilewyrm-small-disk", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSize) == 0;
    if (!mounted) failure = fmt::format("cannot mount a small file system: {}", std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    if (!mounted) return;
    try {
        Undo();
    } catch (const std::exception&) {
        // The mount goes all the same.
    }
    // MNT_DETACH takes the mount out of the tree even while files on it are open, where a plain
    // unmount would fail as busy.
    umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Set(Fault wanted) {
    if (!mounted) throw Error("{}", failure);
    Undo();
    if (wanted == Fault::Full) {
        const int descriptor = open((folder / kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0) throw Error("cannot fill the disk: {}", std::strerror(errno));
        const std::string block(4096, 'x');
        // A short write counts as progress. The loop ends when write returns -1 for lack of room.
        while (write(descriptor, block.data(), block.size()) > 0) {
        }
        // What is left is less than a block.
        while (write(descriptor, block.data(), 1) > 0) {
        }
        close(descriptor);
    } else if (wanted == Fault::ReadOnly) {
        // A remount replaces the mount's flags, so nosuid and nodev are given again. It fails as
        // busy while a file on the disk is open for writing.
        if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, kSize) != 0) {
            throw Error("cannot make the disk read-only: {}", std::strerror(errno));
        }
    } else if (wanted == Fault::PinnedSave) {
        // The save must exist by now, because SetImmutable opens it without creating it.
        SetImmutable(folder / kSave, true);
    }
    // Reached only when the change has worked. After a throw above, the fault is still None and
    // Undo has nothing to reverse.
    fault = wanted;
}

void SmallDisk::Undo() {
    if (fault == Fault::Full) {
        std::filesystem::remove(folder / kFiller);
    } else if (fault == Fault::ReadOnly) {
        if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, kSize) != 0) {
            throw Error("cannot make the disk writable again: {}", std::strerror(errno));
        }
    } else if (fault == Fault::PinnedSave) {
        SetImmutable(folder / kSave, false);
    }
    fault = Fault::None;
}

}  // namespace tilewyrm
