#pragma once

#include <filesystem>

namespace tilewyrm {

/// A fresh folder that is removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file below the folder, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace tilewyrm
