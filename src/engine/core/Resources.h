#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game, by their path below the resource folder.
namespace tilewyrm::Resources {

std::filesystem::path Path(std::string_view file);
bool Exists(std::string_view file);
std::optional<std::string> Read(std::string_view file);

}  // namespace tilewyrm::Resources
