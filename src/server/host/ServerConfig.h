/*
 * Offers one changeable base address and the fixed page paths that go with it. Each path already
 * opens its query with "act", so further parameters must be joined with "&" and not with a second
 * "?".
 */
#pragma once

#include <string>

/// The chosen game server and the paths of its pages.
namespace tilewyrm::OrbenoFW::ServerConfig {

/// Its base address; empty until the first server login.
std::string& cur_serverurl();

// The paths have no leading slash, so the slash between them and the base address has to come from
// elsewhere.
inline constexpr char serloginurl[] = "server.html?act=login";
inline constexpr char savedataurl[] = "data.html?act=save4";
inline constexpr char loaddataurl[] = "data.html?act=load3";
inline constexpr char setnickname[] = "nickname.html?act=setnickname";
// Many actions share the page zl.html and differ in "act" alone, so that value is what tells them
// apart.
inline constexpr char uploadpm[] = "zl.html?act=uploadpm2";
inline constexpr char getpm[] = "zl.html?act=getpm2";
inline constexpr char getpmhist[] = "zl.html?act=getpmhist2";
inline constexpr char getmatch[] = "zl.html?act=getmatch";

// Pages of the framework that this game does not use.
inline constexpr char setzaoyuzhankill[] = "zl.html?act=uploadzaoyu";
inline constexpr char getzaoyupaiming[] = "zl.html?act=getzaoyupaiming";
inline constexpr char getbosshurt[] = "zl.html?act=getbosshurt";
inline constexpr char getbosspaiming[] = "zl.html?act=getbosspaiming";
inline constexpr char zhaohuanghboss[] = "zl.html?act=zhaohuanghboss";
inline constexpr char getghboss[] = "zl.html?act=getghboss";
inline constexpr char uploadghboss[] = "zl.html?act=uploadghboss";
inline constexpr char getghbosspaiming[] = "zl.html?act=getghbosspaiming";
inline constexpr char getghbosspaiminglist[] = "zl.html?act=getghbosspaiminglist";
// The spelling is part of the request itself; changing "recahrge" in the text would name another
// action.
inline constexpr char uploadrecahrge[] = "zl.html?act=uploadrecahrge2";
inline constexpr char getrecahrgepaiming[] = "zl.html?act=getrecahrgepaiming";
inline constexpr char getzlpaiming[] = "zl.html?act=getzlpaiming";
inline constexpr char getzcdatabyzhanli[] = "zl.html?act=getzcdatabyzhanli";
inline constexpr char uploadzhanchang[] = "zl.html?act=uploadzhanchang";
inline constexpr char getzhanchangpaiming[] = "zl.html?act=getzhanchangpaiming";

}  // namespace tilewyrm::OrbenoFW::ServerConfig
