#pragma once

#include <cstdint>
#include <string>

// The records of `Network`, which callers know as `Network::UserData`, `Network::Order` and so on.

namespace tilewyrm::OrbenoFW::records {

/// The login state, filled step by step by the account login, the server login and the cloud load.
struct UserData {
    /// The game server's id and code.
    std::string sid;
    std::string scode;
    std::string username;
    std::string pwd;
    /// The customer-service contact.
    std::string kf;
    std::string country;
    std::string continent;
    std::string serip;
    /// Follows the page address in every request to the game server.
    std::string paramsip;
    std::string nickname;
    /// The server code followed by the player's number there.
    std::string uid;
    std::string secret;
    std::string savepwd;
    int savever = 0;
    int icon = 0;
    int iconk = 0;

    bool operator==(const UserData&) const = default;
};

/// A purchase, as it is registered with the order server before the store takes the payment.
struct Order {
    /// The fields joined by "||", unescaped.
    std::string ToString() const;

    std::string sdk = "2";
    std::string scode = "scode";
    std::string username = "username";
    /// When the order was made, in Unix seconds.
    int64_t setup = 0;
    std::string channel = "channel";
    std::string version = "1.0.0";
    std::string order = "订单号";
    std::string openid;
    std::string libaoid = "0";
};

/// One bundle of a hot update.
struct UpdateList {
    int ver = 0;
    /// Its file, relative to the data folder.
    std::string abname;
};

/// One progress event of a hot update. The last has a `Total` of 0.
struct DownloadData {
    /// The file's place in the list, from 1.
    int index = 0;
    int FileCount = 0;
    std::string ABName;
    int64_t Downloaded = 0;
    int64_t Total = 0;

    bool operator==(const DownloadData&) const = default;
};

}  // namespace tilewyrm::OrbenoFW::records
