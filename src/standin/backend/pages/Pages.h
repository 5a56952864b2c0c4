#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "standin/backend/Content.h"
#include "standin/backend/Parameters.h"
#include "standin/backend/Store.h"

namespace tilewyrm::backend {

/// A password as the accounts table holds it.
struct PasswordDigest {
    std::string salt;
    std::string digest;
};

/// Everything a page may use while it answers one request whose signature has been checked.
struct Visit {
    Parameters parameters;
    std::string host;
    int64_t now;
    std::string loginVersion;
    Content content;
    Store& store;
    RandomSource& random;
    // A password takes long to hash and needs no store, so that is done while the store's lock is free: a new one
    // before the page runs, and the check of a login after it.
    /// Register's password, when its route asks for it.
    std::optional<PasswordDigest> newPassword;
    /// Left by the page, to run on its reply once the lock is free.
    std::function<void(Json& reply)> afterwards;
};

/// Every page's "code" for success; each page names its own failures.
inline constexpr int kOk = 1;

inline Json Code(int code) {
    return {{"code", code}};
}

// Players.cpp: who is asking.
inline constexpr int kServerCount = 6;
std::string ServerCode(int number);
/// The game server that the request was addressed to.
std::string AddressedServer(const Visit& visit);
std::string AccountDigest(const Visit& visit, const std::string& accountName);
std::optional<int64_t> FindAccount(Visit& visit, const std::string& accountName);
/// The account's player on the addressed game server.
std::optional<int64_t> FindPlayer(Visit& visit, const std::string& accountName);
std::optional<int64_t> FindPlayerByUid(Visit& visit, const std::string& uid);
/// The "secret" of that player.
std::string PlayerSecret(const Visit& visit, const std::string& accountName);

// Accounts.cpp
/// The "pass" of a registration under a new salt, from any thread.
PasswordDigest HashNewPassword(const Parameters& parameters);
Json Register(Visit& visit);
Json Login(Visit& visit);
Json ServerList(Visit& visit);
Json EnterServer(Visit& visit);
Json SetNickname(Visit& visit);

// Saves.cpp
/// The client takes it for a save that another device has overtaken, and does not send it again.
inline constexpr int kSaveRefused = -2;
Json Save(Visit& visit);
Json Load(Visit& visit);

// Boards.cpp
/// The client takes -1 for a refusal that is not worth sending again.
inline constexpr int kBoardRefused = -1;
Json UploadScore(Visit& visit);
Json CurrentBoard(Visit& visit);
Json PastBoard(Visit& visit);
Json Match(Visit& visit);

// Services.cpp
Json Date(Visit& visit);
Json RecordLog(Visit& visit);
Json AddOrder(Visit& visit);

// Publications.cpp
/// Nothing to give: the client falls back to what it holds.
inline constexpr int kNothingPublished = -1;
Json Configuration(Visit& visit);
Json LevelConfiguration(Visit& visit);
Json Versions(Visit& visit);
Json Events(Visit& visit);
Json Notices(Visit& visit);
Json Mail(Visit& visit);
Json RedeemGift(Visit& visit);

}  // namespace tilewyrm::backend
