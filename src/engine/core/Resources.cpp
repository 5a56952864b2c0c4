/*
 * Resolves names against the configured resource folder for looking up and reading files.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace tilewyrm::Resources {

std::filesystem::path Path(std::string_view file) {
    return std::filesystem::path(Engine::Config().resourceFolder) / file;
}

bool Exists(std::string_view file) {
    // With an error code, a failed lookup counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path(file), ignored);
}

std::optional<std::string> Read(std::string_view file) {
    return ReadFile(Path(file));
}

}  // namespace tilewyrm::Resources
