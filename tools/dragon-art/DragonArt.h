#pragma once

#include <map>
#include <string>

namespace tilewyrm::art {

/// The content of every dragon sprite and rig, by its path below the resource folder.
std::map<std::string, std::string> GenerateDragonArt();

}  // namespace tilewyrm::art
