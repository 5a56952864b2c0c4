/*
 * Works out whom a request speaks for: the host name gives the game server, the concealed account
 * name gives the account, and the two together give the player.
 */
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

std::optional<int64_t> FirstId(SQLite::Statement rows) {
    if (!rows.executeStep()) return std::nullopt;
    return rows.getColumn(0).getInt64();
}

}  // namespace

std::string ServerCode(int number) {
    return "s" + std::to_string(number);
}

std::string AddressedServer(const Visit& visit) {
    for (int number = 1; number <= kServerCount; ++number) {
        // The dot ends the code, so a host that starts with "s12." does not pass for "s1".
        if (visit.host.starts_with(ServerCode(number) + ".")) return ServerCode(number);
    }
    throw Refusal(Refusal::kNotFound, "the host name is not that of a game server");
}

std::string AccountDigest(const Visit& visit, const std::string& accountName) {
    // The prefix keeps the stored digest of a name different from the `PlayerSecret` made with the
    // same salt.
    return visit.store.Conceal("account:" + accountName);
}

std::optional<int64_t> FindAccount(Visit& visit, const std::string& accountName) {
    return FirstId(
        visit.store.Query("SELECT id FROM accounts WHERE name_digest = ?", AccountDigest(visit, accountName)));
}

std::optional<int64_t> FindPlayer(Visit& visit, const std::string& accountName) {
    // Comes first, so a host outside s1 to s6 refuses the request even when the account is
    // unknown.
    const std::string server = AddressedServer(visit);
    const auto account = FindAccount(visit, accountName);
    if (!account) return std::nullopt;
    return FirstId(visit.store.Query("SELECT id FROM players WHERE account = ? AND server = ?", *account, server));
}

std::optional<int64_t> FindPlayerByUid(Visit& visit, const std::string& uid) {
    // A uid contains its server, so the host plays no part here.
    return FirstId(visit.store.Query("SELECT id FROM players WHERE uid = ?", uid));
}

// Derived from the account name, which is not stored, so the database alone gives no secret away.
std::string PlayerSecret(const Visit& visit, const std::string& accountName) {
    return visit.store.Conceal("secret:" + AddressedServer(visit) + ":" + accountName);
}

}  // namespace tilewyrm::backend
