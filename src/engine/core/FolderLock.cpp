#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Error.h"

namespace tilewyrm {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) throw Error("cannot open the folder {}: {}", folder.string(), std::strerror(errno));
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw Error("another game is already running on the data folder {}", folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace tilewyrm
