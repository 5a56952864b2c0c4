#pragma once

#include <filesystem>

namespace tilewyrm {

/// Keeps a data folder to one running game. The system lets go of it however the process ends, so no stale lock stays.
class FolderLock {
public:
    /// Throws an Error that names the folder when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace tilewyrm
