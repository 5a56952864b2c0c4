#include "server/client/SafePath.h"

#include <algorithm>
#include <array>
#include <boost/algorithm/string/case_conv.hpp>
#include <string_view>

#include "engine/core/Engine.h"

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;

/// The game's own files at the top of the data folder: the save, its backup and the guest id.
constexpr std::array<std::string_view, 3> kGameFiles = {"data.txt", "databak.txt", "guest-id"};
/// What the file writer puts beside a file while it writes it.
constexpr std::string_view kWriting = ".tmp";
/// An unreadable save is kept under its name followed by this and, after the first, a number.
constexpr std::string_view kSetAsideSave = "data.txt.damaged";
/// The game's own folders: rasterised art, the player's settings, the local server's files, and the cache that the
/// game empties when the disk is full.
constexpr std::array<std::string_view, 4> kGameFolders = {"pictures", "settings", "server", "adc3"};

bool IsNumber(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Whole names are compared, in any case, as the game has always done: the data folder may be on a file system that
/// ignores case.
bool IsGameEntry(const fs::path& entry) {
    const std::string name = boost::to_lower_copy(entry.string(), std::locale::classic());
    const auto isFile = [&](std::string_view file) {
        return name.starts_with(file) && (name.size() == file.size() || name.substr(file.size()) == kWriting);
    };
    if (std::ranges::any_of(kGameFiles, isFile)) return true;
    if (name.starts_with(kSetAsideSave) && IsNumber(std::string_view(name).substr(kSetAsideSave.size()))) return true;
    return std::ranges::find(kGameFolders, name) != kGameFolders.end();
}

/// Whether a symbolic link, dangling or not, stands anywhere from the folder down to the file.
bool HasLink(const fs::path& folder, const fs::path& inside) {
    fs::path at = folder;
    for (const fs::path& step : inside) {
        at /= step;
        const fs::file_status status = fs::symlink_status(at);
        if (fs::is_symlink(status)) return true;
        if (!fs::exists(status)) return false;
    }
    return false;
}

}  // namespace

fs::path SafeFolder() {
    return fs::weakly_canonical(fs::absolute(Engine::Config().dataFolder));
}

std::optional<fs::path> SafePath(const fs::path& name) {
    if (!name.has_filename() || name.native().find('\0') != std::string::npos) return std::nullopt;
    try {
        // Read by its words alone, so that a ".." cannot climb out of the folder through a link; links are refused.
        const fs::path folder = SafeFolder();
        fs::path inside = (folder / name).lexically_normal().lexically_relative(folder);
        if (name.is_absolute() && !inside.empty() && *inside.begin() == "..") {
            // The caller may name the folder as it was given rather than resolved.
            const fs::path given = fs::absolute(Engine::Config().dataFolder).lexically_normal();
            inside = name.lexically_normal().lexically_relative(given);
        }
        if (inside.empty() || inside == "." || *inside.begin() == ".." || IsGameEntry(*inside.begin()) ||
            HasLink(folder, inside)) {
            return std::nullopt;
        }
        return folder / inside;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

}  // namespace tilewyrm::OrbenoFW
