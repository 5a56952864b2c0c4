/*
 * Carries requests from a signed address to a verified reply. Send signs the page, and the
 * overloads of Post add, layer by layer, the re-sends, the choice of verification and the start of
 * the CorPost routine. The result climbs back through Tested, which verifies the text, to
 * onOutcome, which sends again or calls the caller. Requests with a cache key also go through
 * FreshOrCached, which stores good replies in the data folder and falls back on them.
 */
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "server/client/Reply.h"
#include "server/client/SafePath.h"
#include "server/client/WebRequestCert.h"
#include "server/host/OrbFW.h"
#include "server/host/ServerConfig.h"

namespace tilewyrm::OrbenoFW {
namespace {

/// Cached replies must stay valid from run to run, so they are signed for this time.
constexpr int64_t kCachedTime = 0;

std::optional<std::string> ReadCache(const std::string& cachekey) {
    const auto file = SafePath(cachekey);
    auto text = file ? ReadFile(*file) : std::nullopt;
    // An empty file counts as no cache.
    return text && !text->empty() ? text : std::nullopt;
}

void WriteCache(const std::string& cachekey, const std::string& text) {
    try {
        if (const auto file = SafePath(cachekey)) WriteFileAtomically(*file, text);
    } catch (const Error&) {
        // The cache is a convenience: the fresh reply is delivered all the same.
    }
}

// The text is stored as received, digest included, so it can be verified again at each reading.
// Any fresh reply that is unverified or has a code other than OK gives way to a cached text; it is
// returned itself only when nothing is cached.
std::optional<Json> FreshOrCached(const std::string& text, const std::string& cachekey) {
    auto fresh = Network::Http_to_JObject(text, kCachedTime, true);
    if (fresh && HasCode(*fresh, ErrorCode::OK)) {
        WriteCache(cachekey, text);
    } else if (const auto cached = ReadCache(cachekey)) {
        return Network::Http_to_JObject(*cached, kCachedTime, true);
    }
    return fresh;
}

/// A reply that `test` refuses is a final failure: the server has spoken, and would only say the same again.
Network::TextCallback Tested(Network::AttemptCallback callback,
                             std::function<std::optional<Json>(const std::string&)> test) {
    return [callback = std::move(callback), test = std::move(test)](bool arrived, const std::string& text) {
        const auto reply = arrived ? test(text) : std::nullopt;
        // The last argument marks the outcome as final: a text that arrived ends the re-sends
        // whether or not it passed, and only a failed transfer leaves room for another attempt.
        callback(reply.has_value(), reply ? *reply : Network::error_msg(ErrorCode::NoNetwork), arrived);
    };
}

}  // namespace

Network& Network::instance() {
    return Engine::Service<Network>();
}

// The host is made on first use and kept in the instance.
OrbFW& Network::GetOrbFW() {
    Ref<OrbFW>& host = instance()._orbfw;
    if (!host) host = &OrbFW::Create();
    return *host;
}

// The text is the same for every code, so callers must tell failures apart by errorcode.
Json Network::error_msg(int code) {
    return {{"errorcode", code}, {"error", "您的网络不稳定"}};
}

// Gives 0 when nothing is cached, the text fails verification, or updtime is not a whole number.
int64_t Network::GetCacheTime(const std::string& cachekey) {
    const auto text = ReadCache(cachekey);
    const auto reply = text ? Http_to_JObject(*text, kCachedTime, true) : std::nullopt;
    return reply ? WholeNumberAt(*reply, "updtime").value_or(0) : 0;
}

std::string Network::GamePage(const char* path) const {
    return ServerConfig::cur_serverurl() + path + userdata.paramsip;
}

void Network::Send(const std::string& page, Form parameters, int retry, Callback callback) {
    // Signed once for all attempts: the re-sends repeat the same address, and their replies are
    // verified against the same time.
    const auto [time, url] = Sign(page, std::move(parameters));
    Post(url, time, retry, {}, std::move(callback));
}

void Network::Post(const std::string& url, int64_t time, int retry, const Form& form, Callback callback) {
    Post(url, time, retry, form, "", std::move(callback));
}

void Network::Post(const std::string& url, int64_t time, int retry, const Form& form, const std::string& cachekey,
                   Callback callback) {
    // An attempt reports once and only then is the next one sent, so a request cannot complete twice.
    const AttemptCallback onOutcome = [=, this](bool ok, const Json& reply, bool isFinal) {
        // Here retry counts the re-sends still left, so a request started with 5 goes out at most
        // six times.
        if (!isFinal && retry > 0) {
            Post(url, time, retry - 1, form, cachekey, callback);
        } else if (callback) {
            callback(ok, reply);
        }
    };
    // Without a key the reply is verified for the request's time and read undecoded; with one, it
    // is verified for kCachedTime and URL-decoded, and the time argument plays no part.
    if (cachekey.empty()) {
        Post(url, time, form, onOutcome);
    } else {
        Post(url, form, cachekey, onOutcome);
    }
}

void Network::Post(const std::string& url, int64_t time, const Form& form, AttemptCallback callback) {
    const auto verify = [time](const std::string& text) { return Http_to_JObject(text, time, false); };
    Post(url, form, Tested(std::move(callback), verify));
}

void Network::Post(const std::string& url, const Form& form, const std::string& cachekey, AttemptCallback callback) {
    const auto cache = [cachekey](const std::string& text) { return FreshOrCached(text, cachekey); };
    Post(url, form, Tested(std::move(callback), cache));
}

void Network::Post(const std::string& url, const Form& form, TextCallback callback) {
    GetOrbFW().StartRoutine(CorPost(url, form, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first co_await.
Routine Network::CorPost(std::string url, Form form, TextCallback callback) {
    HttpRequest request{.method = HttpMethod::Post,
                        .url = std::move(url),
                        .form = Url::EncodeForm(form),
                        .timeoutSeconds = static_cast<double>(Timeout()),
                        .acceptCertificate = WebRequestCert::ValidateCertificate};
    const auto transfer = HttpClient::Instance().Send(std::move(request));
    co_await Until([&] { return transfer->Done(); });

    if (transfer->Failed()) {
        co_await Wait(static_cast<float>(Timeout()));  // Spaces out the re-sends.
        callback(false, transfer->ErrorText());
    } else {
        callback(true, transfer->TakeBody());
    }
}

}  // namespace tilewyrm::OrbenoFW
