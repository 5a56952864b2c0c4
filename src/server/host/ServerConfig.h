#pragma once

#include <string>

/// The chosen game server and the paths of its pages.
namespace tilewyrm::OrbenoFW::ServerConfig {

/// Its base address; empty until the first server login.
std::string& cur_serverurl();

inline constexpr const char* serloginurl = "server.html?act=login";
inline constexpr const char* savedataurl = "data.html?act=save4";
inline constexpr const char* loaddataurl = "data.html?act=load3";
inline constexpr const char* setnickname = "nickname.html?act=setnickname";
inline constexpr const char* uploadpm = "zl.html?act=uploadpm2";
inline constexpr const char* getpm = "zl.html?act=getpm2";
inline constexpr const char* getpmhist = "zl.html?act=getpmhist2";
inline constexpr const char* getmatch = "zl.html?act=getmatch";

// Pages of the framework that this game does not use.
inline constexpr const char* setzaoyuzhankill = "zl.html?act=uploadzaoyu";
inline constexpr const char* getzaoyupaiming = "zl.html?act=getzaoyupaiming";
inline constexpr const char* getbosshurt = "zl.html?act=getbosshurt";
inline constexpr const char* getbosspaiming = "zl.html?act=getbosspaiming";
inline constexpr const char* zhaohuanghboss = "zl.html?act=zhaohuanghboss";
inline constexpr const char* getghboss = "zl.html?act=getghboss";
inline constexpr const char* uploadghboss = "zl.html?act=uploadghboss";
inline constexpr const char* getghbosspaiming = "zl.html?act=getghbosspaiming";
inline constexpr const char* getghbosspaiminglist = "zl.html?act=getghbosspaiminglist";
inline constexpr const char* uploadrecahrge = "zl.html?act=uploadrecahrge2";
inline constexpr const char* getrecahrgepaiming = "zl.html?act=getrecahrgepaiming";
inline constexpr const char* getzlpaiming = "zl.html?act=getzlpaiming";
inline constexpr const char* getzcdatabyzhanli = "zl.html?act=getzcdatabyzhanli";
inline constexpr const char* uploadzhanchang = "zl.html?act=uploadzhanchang";
inline constexpr const char* getzhanchangpaiming = "zl.html?act=getzhanchangpaiming";

}  // namespace tilewyrm::OrbenoFW::ServerConfig
