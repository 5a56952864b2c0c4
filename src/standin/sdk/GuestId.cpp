#include "standin/sdk/GuestId.h"

#include <boost/algorithm/string/trim.hpp>

#include "engine/codec/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace tilewyrm {
namespace {

constexpr size_t kIdLength = 32;

bool IsId(const std::string& text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string LoadOrCreateGuestId(const std::filesystem::path& dataFolder) {
    const auto file = dataFolder / "guest-id";
    if (const auto content = ReadFile(file)) {
        if (std::string id = boost::trim_copy(*content); IsId(id)) return id;
    } else if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        // The account may still be in there; a new id would cut the player off from it.
        throw Error("{} cannot be read", file.string());
    }
    // Not the game's seeded source: two runs with one seed must not share an account.
    std::string id = Digest::RandomToken();
    WriteFileAtomically(file, id + "\n", FileAccess::OwnerOnly);
    return id;
}

std::string AttributionId(const std::string& guestId) {
    return Digest::HmacSha256(guestId, "attribution").substr(0, kIdLength);
}

}  // namespace tilewyrm
