/*
 * Keeps one stored save per player and decides which request may replace it. Both pages first
 * settle whose account is meant through Owner. Load then hands out a fresh save password and
 * stores its digest, and Save takes data only from a request that brings the password matching
 * that digest, so a device has to load before it can save.
 */
#include "engine/codec/Base64.h"
#include "engine/codec/Digest.h"
#include "standin/backend/Backend.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

constexpr int kNoCopy = -1;
constexpr int kNotAllowed = kSaveRefused;

// A wrong secret ends in an empty result before the player is looked up, and both pages turn that
// into kNotAllowed.
std::optional<int64_t> Owner(Visit& visit) {
    const std::string& name = visit.parameters.Text("mname");
    if (!Digest::Equal(visit.parameters.Text("secret"), PlayerSecret(visit, name))) return std::nullopt;
    return FindPlayer(visit, name);
}

}  // namespace

Json Save(Visit& visit) {
    const std::string& blob = visit.parameters.Text("gamedata_data", Backend::kMaxBodySize);
    // Decoded only as a check: the text is stored as it came, and Load returns it in that form.
    if (blob.empty() || !Base64::Decode(blob)) throw Refusal(Refusal::kBadRequest, "gamedata_data is not Base64");
    const int version = visit.parameters.Int32("gamedata_savever");
    const std::string passwordDigest = Digest::Sha256(visit.parameters.Text("gamedata_pwd"));

    const auto player = Owner(visit);
    if (!player || !visit.store.Exists("SELECT 1 FROM players WHERE id = ? AND save_password_digest = ?", *player,
                                       passwordDigest)) {
        return Code(kNotAllowed);
    }
    // Saves overtake each other and are re-sent, so a stale one is acknowledged and dropped.
    visit.store.Run(
        "UPDATE players SET save = ?1, save_version = ?2 WHERE id = ?3 AND (save IS NULL OR save_version < ?2)", blob,
        version, *player);
    // Also reached when the update matched no row: with version 7 stored, a re-sent 7 or a late 6
    // changes nothing and still gets kOk.
    return Code(kOk);
}

Json Load(Visit& visit) {
    const auto player = Owner(visit);
    if (!player) return Code(kNotAllowed);

    // A new save password at every load leaves only the device that loaded last able to save.
    const std::string password = Digest::RandomToken();
    visit.store.Run("UPDATE players SET save_password_digest = ? WHERE id = ?", Digest::Sha256(password), *player);

    auto copy = visit.store.Query("SELECT save, save_version FROM players WHERE id = ? AND save IS NOT NULL", *player);
    // A player without a save still gets the new password, because the first Save needs it.
    if (!copy.executeStep()) return {{"code", kNoCopy}, {"gamedata_pwd", password}};
    return {{"code", kOk},
            {"gamedata_pwd", password},
            {"gamedata_savever", copy.getColumn("save_version").getInt()},
            {"gamedata_data", copy.getColumn("save").getString()}};
}

}  // namespace tilewyrm::backend
