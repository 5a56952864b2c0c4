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

}  // namespace

std::optional<fs::path> SafePath(const fs::path& name) {
    if (!name.has_filename() || name.native().find('\0') != std::string::npos) return std::nullopt;
    try {
        // Resolved first, so that neither ".." nor a symbolic link hides where the name ends up.
        const fs::path folder = fs::weakly_canonical(fs::absolute(Engine::Config().dataFolder));
        const fs::path file = fs::weakly_canonical(folder / name);
        const fs::path inside = file.lexically_relative(folder);
        if (inside.empty() || inside == "." || *inside.begin() == ".." || IsGameEntry(*inside.begin())) {
            return std::nullopt;
        }
        return file;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

}  // namespace tilewyrm::OrbenoFW
