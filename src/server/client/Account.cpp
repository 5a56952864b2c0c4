#include <algorithm>
#include <boost/algorithm/string/replace.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "server/client/AppFacts.h"
#include "server/client/Reply.h"
#include "server/host/Config.h"
#include "server/host/ServerConfig.h"
#include "server/protocol/AccountCode.h"
#include "server/protocol/Calendar.h"

namespace tilewyrm::OrbenoFW {
namespace {

constexpr char kFirstServerCode[] = "s1";

Form MemberParameters(const std::string& uname, Form own) {
    own.insert({{"macode", uname},
                {"apkname", AppFacts::Package()},
                {"sdk", AppFacts::kSdk},
                {"sub", AppFacts::kSubChannel},
                {"ver", AppFacts::kVersion},
                {"gamecode", AppFacts::kGameCode}});
    return own;
}

Form AccountParameters(const std::string& uname, const std::string& pwd) {
    return MemberParameters(uname, {{"mname", uname}, {"pass", pwd}, {"token", ""}, {"openid", uname}});
}

/// Whether a login or registration reply is meant to carry an account. A bare refusal is handed on as it is.
bool CarriesAccount(const Json& reply) {
    return HasCode(reply, ErrorCode::OK) || reply.contains("t");
}

/// The code becomes the first label of a host name, so it must not be able to end that label.
bool IsServerCode(std::string_view code) {
    return !code.empty() && std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

/// Moves a period's end on, and tells whether a new period has begun. A reply from behind the clock leaves it.
bool UpdatePeriod(int64_t& end, int64_t& lastEnd, int64_t newEnd, int64_t length) {
    if (newEnd <= end) return false;
    end = newEnd;
    lastEnd = newEnd - length;
    return true;
}

int64_t ReadTime(const Json& reply, const char* key) {
    const auto time = Read<int64_t>(reply, key);
    if (time < 0 || time > Calendar::kLatestTime) throw Error("\"{}\" is not a time", key);
    return time;
}

}  // namespace

void Network::StoreAccount(const Json& reply, const std::string& uname, const std::string& pwd, std::string sid,
                           std::string scode) {
    UserData next = userdata;
    next.sid = std::move(sid);
    next.scode = std::move(scode);
    next.username = uname;
    next.pwd = pwd;
    next.country = ReadIdOrBlank(reply, "country");
    next.continent = ReadIdOrBlank(reply, "continent");
    token = Read<std::string>(reply, "t");
    userdata = std::move(next);
}

void Network::Login(const std::string& uname, const std::string& pwd, Callback callback) {
    if (pwd.empty()) {
        Log::Info("密码不能为空");
        return;
    }

    const auto onReply = [this, uname, pwd](const Json& reply) {
        if (Read<int>(reply, "code") != AccountCode::kUnknown && CarriesAccount(reply)) {
            const std::string contact = reply.contains("qq") ? ReadIdOrBlank(reply, "qq") : userdata.kf;
            StoreAccount(reply, uname, pwd, ReadId(reply, "sid"), Read<std::string>(reply, "scode"));
            userdata.kf = contact;
        }
        return Outcome::Success(reply);
    };
    Form parameters = AccountParameters(uname, pwd);
    parameters["lver"] = md5(Config::LoginVersion());
    Send(Config::loginurl(), std::move(parameters), kPersistentRetries, Handle(std::move(callback), onReply));
}

void Network::Register(const std::string& uname, const std::string& pwd, Callback callback) {
    const auto onReply = [this, uname, pwd](const Json& reply) {
        const int code = Read<int>(reply, "code");
        if (code == AccountCode::kExists) {
            Log::Info("帐号已存在");
        } else if (code == AccountCode::kBadData) {
            Log::Info("数据错误，注册失败");
        } else if (CarriesAccount(reply)) {
            StoreAccount(reply, uname, pwd, "1", kFirstServerCode);
        }
        return Outcome::Success(reply);
    };
    Send(Config::regurl(), AccountParameters(uname, pwd), kPersistentRetries, Handle(std::move(callback), onReply));
}

void Network::GetServerList(Callback callback) {
    const auto onReply = [this](const Json& reply) {
        const Json list = reply.value("list", Json());
        if (!list.is_null() && !list.is_array()) throw Error("\"list\" is not a list");
        for (const Json& server : list) {
            for (const char* key : {"code", "ip", "id"}) ReadId(server, key);
        }
        server_list = list;
        return Outcome::Success(reply);
    };
    Send(Config::serlisturl(),
         MemberParameters(userdata.username, {{"pid", AppFacts::kPlatform}, {"pkgver", AppFacts::kVersion}}),
         kPersistentRetries, Handle(std::move(callback), onReply));
}

void Network::ChooseServer(const std::string& scode) {
    ServerConfig::cur_serverurl() = boost::replace_first_copy(Config::serverUrl(), kFirstServerCode, scode);
    const auto server = std::find_if(server_list.begin(), server_list.end(),
                                     [&](const Json& each) { return ReadId(each, "code") == scode; });
    if (server == server_list.end()) return;
    userdata.serip = ReadId(*server, "ip");
    userdata.paramsip = "&sip=" + Url::Escape(userdata.serip);
    userdata.sid = ReadId(*server, "id");
}

void Network::Login_Server(std::string scode, Callback callback) {
    if (scode.empty()) scode = userdata.scode;
    if (IsServerCode(scode)) ChooseServer(scode);
    if (server_list.is_null() || !IsServerCode(scode)) {
        if (callback) callback(false, error_msg(server_list.is_null() ? ErrorCode::Empty : ErrorCode::NotExist));
        return;
    }

    const auto onEntered = [this, scode](const Json& reply) {
        UserData next = userdata;
        next.scode = scode;
        next.uid = scode + ReadId(reply, "uid");
        next.secret = Read<std::string>(reply, "secret");
        if (reply.contains("nickname")) next.nickname = ReadIdOrBlank(reply, "nickname");
        userdata = std::move(next);
        return Outcome::Success(reply);
    };
    const auto onReply = ByCode(
        {{-1, ErrorCode::Busy}, {-2, ErrorCode::Fail}, {-3, ErrorCode::Ban}, {-4, ErrorCode::NotExist}}, onEntered);
    Send(GamePage(ServerConfig::serloginurl),
         {{"mname", userdata.username}, {"apkname", AppFacts::Package()}, {"openid", "adid"}}, kPersistentRetries,
         Handle(std::move(callback), onReply));
}

void Network::SetNickname(const std::string& nickname, Callback callback) {
    const auto onRenamed = [this, nickname](const Json& reply) {
        userdata.nickname = nickname;
        return Outcome::Success(reply);
    };
    Send(GamePage(ServerConfig::setnickname), {{"nickname", nickname}, {"uname", userdata.username}}, kUsualRetries,
         Handle(std::move(callback), ByCode({{-1, ErrorCode::Exists}, {-2, ErrorCode::NotExist}}, onRenamed)));
}

void Network::GetServerTime(Callback callback) {
    const double askedAt = Device::SecondsSinceBoot();
    const auto onReply = [this, askedAt](Json reply) -> std::optional<Outcome> {
        const int64_t dayEnd = ReadTime(reply, "dend");
        const int64_t weekEnd = ReadTime(reply, "wend");
        const int64_t serverTime = ReadTime(reply, "systime");
        if (clock.Take(serverTime, askedAt) == ServerClock::Taken::Refused) {
            Log::Warning(fmt::format("the server's time {} is too far ahead of {}", serverTime, clock.Seconds()));
            return Outcome::Failure(ErrorCode::NoNetwork);
        }
        reply.update({{"systime", serverTime}, {"dend", dayEnd}, {"wend", weekEnd}});  // They may have come as texts.
        reply["isDayReset"] = UpdatePeriod(day_end, day_end_last, dayEnd, Calendar::kDay);
        reply["isWeekReset"] = UpdatePeriod(week_end, week_end_last, weekEnd, Calendar::kWeek);
        return Outcome::Success(std::move(reply));
    };
    Send(Config::getdate(), {{"sid", userdata.sid}, {"uid", userdata.uid}}, kUsualRetries,
         Handle(std::move(callback), onReply));
}

}  // namespace tilewyrm::OrbenoFW
