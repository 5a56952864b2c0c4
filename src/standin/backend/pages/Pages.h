#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "standin/backend/Content.h"
#include "standin/backend/Parameters.h"
#include "standin/backend/Store.h"

namespace tilewyrm::backend {

/// Everything a page may use while it answers one request whose signature has been checked.
struct Visit {
    Parameters parameters;
    std::string host;
    int64_t now;
    std::string loginVersion;
    Content content;
    Store& store;
    RandomSource& random;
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
Json Register(Visit& visit);
Json Login(Visit& visit);
Json ServerList(Visit& visit);
Json EnterServer(Visit& visit);
Json SetNickname(Visit& visit);

// Saves.cpp
Json Save(Visit& visit);
Json Load(Visit& visit);

// Boards.cpp
Json UploadScore(Visit& visit);
Json CurrentBoard(Visit& visit);
Json PastBoard(Visit& visit);
Json Match(Visit& visit);

// Services.cpp
Json Date(Visit& visit);
Json RecordLog(Visit& visit);
Json AddOrder(Visit& visit);

// Publications.cpp
Json Configuration(Visit& visit);
Json LevelConfiguration(Visit& visit);
Json Versions(Visit& visit);
Json Events(Visit& visit);
Json Notices(Visit& visit);
Json Mail(Visit& visit);
Json RedeemGift(Visit& visit);

}  // namespace tilewyrm::backend
