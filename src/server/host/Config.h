#pragma once

#include <cstdint>
#include <string>

/// What the client shares with the server: keys and addresses. Each is formed from the settings at every call.
namespace tilewyrm::OrbenoFW::Config {

/// The signing key.
std::string Key();
/// The seconds added to the device clock to form a request's "time".
int64_t TimeOffset();
std::string LoginVersion();

std::string onlineUrl();
std::string mainUrl();
/// The first game server's address; the others differ only in their code.
std::string serverUrl();
std::string orderUrl();
std::string staticUrl();

/// A page: call it for its address.
struct Page {
    std::string (*base)();
    const char* path;

    std::string operator()() const { return base() + path; }
};

inline constexpr Page getdate{onlineUrl, "api/date.php?"};
inline constexpr Page getlevelconfig{onlineUrl, "api/qerv.php?act=levelconfig"};
inline constexpr Page getversion{onlineUrl, "api/qerv.php?act=verlist"};
inline constexpr Page log{onlineUrl, "api/qerv.php?act=log"};
inline constexpr Page uploadsjpm{onlineUrl, "api/gh.php?act=uploadsjpm"};
inline constexpr Page getsjpm{onlineUrl, "api/gh.php?act=getsjpm"};
inline constexpr Page getsjpmhist{onlineUrl, "api/gh.php?act=getsjpmhist"};
inline constexpr Page card_use{onlineUrl, "api/gqm_card.php?act=use3"};
inline constexpr Page mail{onlineUrl, "api/mail.php?act=check"};
inline constexpr Page gonggao{onlineUrl, "api/mail.php?act=gonggao"};
inline constexpr Page regurl{mainUrl, "user.html?act=reg"};
inline constexpr Page loginurl{mainUrl, "user.html?act=login"};
inline constexpr Page serlisturl{mainUrl, "servers.html?act=serlist2"};
inline constexpr Page gameexcelurl{mainUrl, "servers.html?act=gameexcel"};
inline constexpr Page huodongurl{mainUrl, "servers.html?act=huodong"};
inline constexpr Page getorderurl{orderUrl, "order.html?act=query"};
inline constexpr Page addorder{orderUrl, "order.html?act=add"};

}  // namespace tilewyrm::OrbenoFW::Config
