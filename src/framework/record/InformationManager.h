#pragma once

#include <string>

#include "engine/core/Device.h"

/// The base paths of the player's files; the endings are added by whoever writes them.
namespace tilewyrm::InformationManager {

inline std::string SavePath() {
    return Device::DataFolder() / "Data";
}

inline std::string rankPath() {
    return Device::DataFolder() / "Rank";
}

}  // namespace tilewyrm::InformationManager
