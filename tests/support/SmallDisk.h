#pragma once

#include <filesystem>
#include <string>

namespace tilewyrm {

/// A file system of its own, small as a phone's last free space, mounted at a folder, that a test can fill, make
/// read-only, or on which it can pin the save so that a rename over it fails, as each of them does to a real device.
/// Mounting takes the superuser; without that right `Mounted` is false and the test should be skipped.
class SmallDisk {
public:
    enum class Fault { None, Full, ReadOnly, PinnedSave };

    explicit SmallDisk(std::filesystem::path folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    /// Why it is not mounted.
    const std::string& Failure() const { return failure; }

    /// Brings about this fault, after undoing the one before.
    void Set(Fault fault);
    Fault Current() const { return fault; }

private:
    void Undo();

    std::filesystem::path folder;
    bool mounted = false;
    std::string failure;
    Fault fault = Fault::None;
};

const char* NameOf(SmallDisk::Fault fault);

}  // namespace tilewyrm
