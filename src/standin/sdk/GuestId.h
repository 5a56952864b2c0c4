#pragma once

#include <filesystem>
#include <string>

namespace tilewyrm {

/// The guest account of a data folder: made at random on first use, then kept in a file that only its owner can read,
/// since the game server takes it as the player's password. Throws an Error when it can be neither read nor kept.
std::string LoadOrCreateGuestId(const std::filesystem::path& dataFolder);

/// The id under which the install is attributed. It goes into orders, so the guest id cannot be worked out from it.
std::string AttributionId(const std::string& guestId);

}  // namespace tilewyrm
