/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace tilewyrm {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tilewyrm-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure without throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((path / file).parent_path());
    WriteFileAtomically(path / file, content);
}

}  // namespace tilewyrm
