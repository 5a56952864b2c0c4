#include "server/client/SafePath.h"

#include <algorithm>
#include <array>
#include <boost/algorithm/string/case_conv.hpp>

#include "engine/core/Engine.h"

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;

/// The game's own entries in the data folder, up to their first dot so that backups and temporary files count too.
/// The empty name stands for "." and ".." and for hidden files.
constexpr std::array kReservedNames = {"", "data", "databak", "guest-id", "pictures", "server", "settings"};

bool IsReserved(const std::string& entry) {
    const std::string stem = boost::to_lower_copy(entry.substr(0, entry.find('.')), std::locale::classic());
    return std::ranges::find(kReservedNames, stem) != kReservedNames.end();
}

}  // namespace

std::optional<fs::path> SafePath(const fs::path& name) {
    if (!name.has_filename() || name.native().find('\0') != std::string::npos) return std::nullopt;
    try {
        // Resolved first, so that neither ".." nor a symbolic link hides where the name ends up.
        const fs::path folder = fs::weakly_canonical(fs::absolute(Engine::Config().dataFolder));
        const fs::path file = fs::weakly_canonical(folder / name);
        const fs::path inside = file.lexically_relative(folder);
        if (inside.empty() || IsReserved(*inside.begin())) return std::nullopt;
        return file;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

}  // namespace tilewyrm::OrbenoFW
