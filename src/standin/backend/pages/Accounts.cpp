#include "engine/codec/Digest.h"
#include "framework/settings/PlayerName.h"
#include "server/protocol/AccountCode.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

namespace AccountCode = OrbenoFW::AccountCode;

constexpr int kEnterUnknownAccount = -4;
/// The name is taken by another player, or is no name at all.
constexpr int kNicknameRefused = -1;
constexpr int kNicknameUnknownPlayer = -2;

constexpr int kFirstNicknameNumber = 100000;
constexpr int kNicknameNumberEnd = 1000000;

/// Everyone starts on the first server, and a local server places everyone in the unknown region.
Json Welcome() {
    return {{"code", kOk},     {"t", Digest::RandomToken()}, {"sid", "1"}, {"scode", ServerCode(1)},
            {"country", "ZZ"}, {"continent", "ZZ"}};
}

/// Leaves the hashing of the password for after the lock, and refuses the login then if it is wrong.
void CheckPasswordAfterwards(Visit& visit, PasswordDigest stored, const std::string& password) {
    visit.afterwards = [stored = std::move(stored), password](Json& reply) {
        if (!Digest::Equal(Digest::Password(password, stored.salt), stored.digest)) {
            reply = Code(AccountCode::kUnknown);
        }
    };
}

std::string UnusedNickname(Visit& visit) {
    for (int number = visit.random.Range(kFirstNicknameNumber, kNicknameNumberEnd);; ++number) {
        std::string nickname = "Player" + std::to_string(number);
        if (!visit.store.Exists("SELECT 1 FROM players WHERE nickname = ?", nickname)) return nickname;
    }
}

}  // namespace

PasswordDigest HashNewPassword(const Parameters& parameters) {
    parameters.Text("mname");  // So that a request without either is refused for the same reason as by the page.
    std::string salt = Digest::RandomToken();
    std::string digest = Digest::Password(parameters.Text("pass"), salt);
    return {std::move(salt), std::move(digest)};
}

Json Register(Visit& visit) {
    const std::string& name = visit.parameters.Text("mname");
    const std::string& password = visit.parameters.Text("pass");
    if (name.empty() || password.empty()) return Code(AccountCode::kBadData);
    if (FindAccount(visit, name)) return Code(AccountCode::kExists);

    // The game uses one guest id as both name and password, so the name is concealed too.
    const PasswordDigest& hashed = visit.newPassword.value();
    visit.store.Run("INSERT INTO accounts (name_digest, password_salt, password_digest) VALUES (?, ?, ?)",
                    AccountDigest(visit, name), hashed.salt, hashed.digest);
    return Welcome();
}

Json Login(Visit& visit) {
    if (visit.parameters.Text("lver") != Digest::Md5(visit.loginVersion)) return Code(AccountCode::kUnknownVersion);
    const std::string& password = visit.parameters.Text("pass");
    const auto account = FindAccount(visit, visit.parameters.Text("mname"));
    if (!account) return Code(AccountCode::kUnknown);
    auto row = visit.store.Query("SELECT password_salt, password_digest FROM accounts WHERE id = ?", *account);
    if (!row.executeStep()) return Code(AccountCode::kUnknown);
    CheckPasswordAfterwards(visit, {row.getColumn(0).getString(), row.getColumn(1).getString()}, password);
    return Welcome();
}

Json ServerList(Visit& /*visit*/) {
    Json list = Json::array();
    for (int number = 1; number <= kServerCount; ++number) {
        list.push_back({{"id", std::to_string(number)}, {"code", ServerCode(number)}, {"ip", "127.0.0.1"}});
    }
    return {{"code", kOk}, {"list", list}};
}

Json EnterServer(Visit& visit) {
    const std::string server = AddressedServer(visit);
    const std::string& name = visit.parameters.Text("mname");
    const auto account = FindAccount(visit, name);
    if (!account) return Code(kEnterUnknownAccount);

    if (!FindPlayer(visit, name)) {
        visit.store.Run("INSERT INTO players (account, server, nickname) VALUES (?, ?, ?)", *account, server,
                        UnusedNickname(visit));
    }
    auto player =
        visit.store.Query("SELECT id, nickname FROM players WHERE account = ? AND server = ?", *account, server);
    player.executeStep();
    return {{"code", kOk},
            {"uid", player.getColumn("id").getInt64()},
            {"nickname", player.getColumn("nickname").getString()},
            {"secret", PlayerSecret(visit, name)}};
}

Json SetNickname(Visit& visit) {
    const std::string& nickname = visit.parameters.Text("nickname");
    if (IsEmptyName(nickname)) return Code(kNicknameRefused);
    const auto player = FindPlayer(visit, visit.parameters.Text("uname"));
    if (!player) return Code(kNicknameUnknownPlayer);
    const int renamed = visit.store.Run("UPDATE OR IGNORE players SET nickname = ? WHERE id = ?", nickname, *player);
    return Code(renamed > 0 ? kOk : kNicknameRefused);
}

}  // namespace tilewyrm::backend
