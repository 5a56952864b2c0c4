#include "standin/backend/Content.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace tilewyrm::backend {
namespace {

namespace fs = std::filesystem;

/// `name` may come from a request, so it has to be one visible file name.
std::optional<std::string> ReadFrom(const fs::path& folder, const std::string& name) {
    constexpr std::string_view kSeparators("/\\\0", 3);
    if (name.empty() || name.front() == '.' || name.find_first_of(kSeparators) != std::string::npos) {
        return std::nullopt;
    }
    return ReadFile(folder / name);
}

Json ParseFrom(const fs::path& folder, const std::string& name) {
    const auto text = ReadFrom(folder, name + ".json");
    return text ? Json::parse(*text) : Json();
}

}  // namespace

void Content::Install(const fs::path& defaults) const {
    if (fs::exists(folder) || !fs::exists(defaults)) return;
    // Renamed into place, so that an interrupted copy is made again at the next start.
    const fs::path partial = fs::path(folder) += ".partial";
    fs::copy(defaults, partial, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::rename(partial, folder);
}

Json Content::Document(const std::string& name) const {
    return ParseFrom(folder, name);
}

Json Content::Configuration(const std::string& code) const {
    return ParseFrom(folder / "configs", code);
}

std::optional<std::string> Content::File(const std::string& name) const {
    return ReadFrom(folder / "files", name);
}

}  // namespace tilewyrm::backend
