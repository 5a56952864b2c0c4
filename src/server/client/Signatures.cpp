/*
 * Signs outgoing requests and verifies the replies to them. Sign stamps the time into the
 * parameters and returns it with the finished address; the same time must reach Http_to_JObject,
 * because the reply's digest is computed over it.
 */
#include <algorithm>
#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>

#include "engine/codec/Digest.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "server/Network.h"
#include "server/host/Config.h"
#include "server/protocol/Signing.h"

namespace tilewyrm::OrbenoFW {

std::string Network::md5(std::string_view str) {
    return Digest::Md5(str);
}

int64_t Network::GetCurTime() {
    return static_cast<int64_t>(Device::UnixTime());
}

Form Network::DictionarySort(const std::vector<std::pair<std::string, std::string>>& dic) {
    return {dic.begin(), dic.end()};
}

// The filter keeps keys out of the query only; the signature still covers the whole form. Each
// pair starts with an ampersand, and no question mark is added here.
std::string Network::Form_to_Http(const Form& form, const std::vector<std::string>& filter) {
    std::string query;
    for (const auto& [key, value] : form) {
        if (std::ranges::find(filter, key) == filter.end()) query += "&" + key + "=" + Url::Escape(value);
    }
    return query + "&sign=" + Signing::RequestSignature(form, Config::Key());
}

std::pair<int64_t, std::string> Network::Sign(const std::string& page, Form parameters,
                                              const std::vector<std::string>& filter) {
    const int64_t time = GetCurTime() + Config::TimeOffset();
    parameters["time"] = std::to_string(time);
    return {time, page + Form_to_Http(parameters, filter)};
}

std::optional<Json> Network::Http_to_JObject(std::string_view result, int64_t time, bool needUrlDecode) {
    const auto refuse = [](const char* reason) {
        Log::Error(reason);
        return std::nullopt;
    };
    if (result.empty()) return refuse("Http_to_JObject 结果为空");

    std::vector<std::string> pieces;
    boost::iter_split(pieces, result, boost::first_finder(Signing::kReplySeparator));
    // Drops empty pieces, so a separator at either end does no harm; exactly a body and its digest
    // must remain.
    std::erase(pieces, "");
    if (pieces.size() != 2) return refuse("Http_to_JObject 错误");
    // The digest covers the body as received, so the check comes before any unescaping.
    if (pieces[1] != Signing::ReplyDigest(pieces[0], time, Config::Key())) return refuse("Http_to_JObject 校验失败");

    const std::string text = needUrlDecode ? Url::Unescape(pieces[0]) : pieces[0];
    auto reply = ParseJson(text);
    // Callers look members up by name, so an array such as [1,2] becomes {"list":[1,2]}.
    if (reply && text.starts_with('[')) return Json{{"list", std::move(*reply)}};
    if (reply && reply->is_object()) return reply;
    return std::nullopt;
}

}  // namespace tilewyrm::OrbenoFW
