/*
 * Sends the client's requests to the service pages: orders, logs, tables, versions, events,
 * notices, mail and gift codes. The fields come from the arguments, the AppFacts values and
 * userdata, and Send signs, re-sends and verifies; GetExcel builds its own address because its
 * reply is cached. Some callbacks are wrapped in Handle, which translates codes, while others
 * receive the transport's result directly. Requests that carry userdata use what it holds at the
 * time of the call, so the login steps must have filled it before.
 */
#include <boost/algorithm/string/replace.hpp>

#include "engine/core/Log.h"
#include "server/client/AppFacts.h"
#include "server/client/Reply.h"
#include "server/host/Config.h"

namespace tilewyrm::OrbenoFW {
namespace {

using AppFacts::kPlatform;
using AppFacts::kSdk;
using AppFacts::kVersion;

constexpr int kLevelConfigRetries = 13;
constexpr int kNoNewEvents = -1;

// Adds the common fields. The insert leaves a key that is already present alone, so a value given
// by the caller wins over the common one.
Form BuildParameters(Form own) {
    own.insert(
        {{"pid", kPlatform}, {"sdk", kSdk}, {"ver", kVersion}, {"pname", AppFacts::Package()}, {"pkgver", kVersion}});
    return own;
}

}  // namespace

// The field order is part of the format. A default order gives
// 2||scode||username||0||channel||1.0.0||订单号||||0, where the empty openid still keeps its place
// between two separators.
std::string records::Order::ToString() const {
    return fmt::format("{}||{}||{}||{}||{}||{}||{}||{}||{}", sdk, scode, username, setup, channel, version, order,
                       openid, libaoid);
}

void Network::NewPayOrder(const Order& order, Callback callback) {
    // A reply without a code ends silently here; handed to ByCode, it would throw and reach the
    // caller as a network failure.
    const auto onReply = [byCode = ByCode({{-1, ErrorCode::Resubmit}})](const Json& reply) {
        return reply.contains("code") ? byCode(reply) : std::nullopt;
    };
    Send(Config::addorder(), {{"ext", order.ToString()}}, kUsualRetries, Handle(std::move(callback), onReply));
}

void Network::Log(const std::string& log) {
    std::string text = MaskSecrets(log);
    // After the general masking, the account's current passwords, secret and token are replaced
    // wherever they occur in the text, even outside a recognisable field.
    for (const std::string& secret : {userdata.pwd, userdata.secret, userdata.savepwd, token}) {
        boost::replace_all(text, secret, kMasked);
    }
    // The callback is empty, so Post drops the outcome and a log that does not get through is not
    // reported.
    Send(Config::log(), BuildParameters({{"log", text}}), kFewRetries, {});
}

// The time is fixed at 0 and the address is signed here, since Send would stamp the current time
// and the stored reply could not be verified in a later run. The code doubles as the cache key,
// and updtime tells the server how recent the cached copy is, 0 when there is none.
void Network::GetExcel(const std::string& code, Callback callback) {
    const Form parameters = {{"time", "0"},
                             {"macode", userdata.username},
                             {"apkname", AppFacts::Package()},
                             {"code", code},
                             {"ver", kVersion},
                             {"pid", kPlatform},
                             {"pkgver", kVersion},
                             {"updtime", std::to_string(GetCacheTime(code))}};
    Post(Config::gameexcelurl() + Form_to_Http(parameters), 0, kPersistentRetries, {}, code, std::move(callback));
}

void Network::GetLevelConfig(Callback callback) {
    // With no codes to translate, a reply whose code is not 1 never reaches the callback; a failed
    // transfer does.
    Send(Config::getlevelconfig(), {}, kLevelConfigRetries, Handle(std::move(callback), ByCode({})));
}

// Reports 1 when verlist was filled with entries, 0 when the reply has no list or an empty one,
// and -1 along with false on failure. Only a reply with an array touches verlist. The callback is
// called without a check, so it must not be empty.
void Network::CheckVersion(int level, std::function<void(bool ok, int result)> callback) {
    const auto onReply = [this, callback = std::move(callback)](bool ok, const Json& reply) {
        if (ok && !reply.contains("list")) {
            callback(true, 0);
            return;
        }
        if (!ok || !reply["list"].is_array()) {
            callback(false, -1);
            return;
        }
        verlist = reply["list"];
        callback(true, verlist.empty() ? 0 : 1);
    };
    Send(Config::getversion(), BuildParameters({{"level", std::to_string(level)}}), kPersistentRetries, onReply);
}

void Network::GetHuodong(int64_t last, Callback callback) {
    // Takes a copy so that the message can be added. Codes are not filtered: a reply without new
    // events also counts as a success.
    const auto onReply = [](Json reply) {
        if (HasCode(reply, kNoNewEvents)) reply["info"] = "没有新的活动数据";
        return Outcome::Success(std::move(reply));
    };
    const Form parameters = {{"scode", userdata.scode},      {"userid", userdata.uid}, {"apkname", AppFacts::Package()},
                             {"last", std::to_string(last)}, {"ver", kVersion},        {"pid", kPlatform}};
    Send(Config::huodongurl(), parameters, kFewRetries, Handle(std::move(callback), onReply));
}

void Network::GetNotice(int64_t lastid, Callback callback) {
    Send(Config::gonggao(),
         {{"scode", "all"}, {"userid", "all"}, {"lasttime", std::to_string(lastid)}, {"pid", kPlatform}}, kFewRetries,
         std::move(callback));
}

void Network::GetMail(int64_t lastid, Callback callback) {
    const Form parameters = {{"scode", userdata.scode},
                             {"userid", userdata.uid},
                             {"amount", "0"},
                             {"lasttime", std::to_string(lastid)},
                             {"pid", kPlatform},
                             {"sdk", kSdk},
                             {"nickname", userdata.nickname},
                             {"v", "0"}};
    Send(Config::mail(), parameters, kFewRetries, std::move(callback));
}

void Network::LibaoCard(const std::string& card_code, Callback callback) {
    // The time serves as a mark for this request: a reply with code 1 counts as redeemed only if
    // it returns the same cid.
    const int64_t cid = GetCurTime();
    const auto onRedeemed = [cid](const Json& reply) {
        return WholeNumberAt(reply, "cid") == cid ? Outcome::Success(reply) : Outcome::Failure(ErrorCode::Fail);
    };
    const Form parameters = {{"scode", userdata.scode}, {"userid", userdata.uid}, {"mac", userdata.username},
                             {"code", card_code},       {"pid", kPlatform},       {"cid", std::to_string(cid)}};
    Send(Config::card_use(), parameters, kFewRetries,
         Handle(std::move(callback), ByCode({{-2, ErrorCode::Ban}, {-4, ErrorCode::NotExist}}, onRedeemed)));
}

}  // namespace tilewyrm::OrbenoFW
