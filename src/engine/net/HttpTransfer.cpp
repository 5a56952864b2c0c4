#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <utility>

namespace tilewyrm {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

/// The library's side of a transfer: its handles and the functions that it calls back.
struct HttpTransfer::Curl {
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> connectTo{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};

    static size_t OnBytes(const char* bytes, size_t /*one*/, size_t count, HttpTransfer* transfer) {
        if (transfer->body.size() + count > transfer->request.maxBodySize) return CURL_WRITEFUNC_ERROR;
        transfer->body.append(bytes, count);
        return count;
    }

    static int OnConnected(const HttpTransfer* transfer, char* /*server*/, char* /*local*/, int /*serverPort*/,
                           int /*localPort*/) {
        const HttpRequest& request = transfer->request;
        if (!request.acceptCertificate || !request.url.starts_with("https:")) return CURL_PREREQFUNC_OK;
        long problem = 0;
        curl_easy_getinfo(transfer->Handle(), CURLINFO_SSL_VERIFYRESULT, &problem);
        const bool accepted = request.acceptCertificate({.passedStandardChecks = problem == 0});
        return accepted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }
};

HttpTransfer::HttpTransfer(HttpRequest request, const std::string& connectTo)
    : request(std::move(request)), curl(std::make_unique<Curl>()) {
    if (!curl->handle) throw std::bad_alloc();
    Configure(connectTo);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Configure(const std::string& connectTo) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this, the first word of an address that lacks its base would be guessed to be a host.
    set(CURLOPT_DEFAULT_PROTOCOL, "none");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    set(CURLOPT_WRITEFUNCTION, &Curl::OnBytes);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PREREQFUNCTION, &Curl::OnConnected);
    set(CURLOPT_PREREQDATA, this);

    if (request.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    if (request.method == HttpMethod::Post) set(CURLOPT_POSTFIELDS, request.form.c_str());
    if (!request.range.empty()) set(CURLOPT_RANGE, request.range.c_str());
    if (!connectTo.empty()) {
        curl->connectTo.reset(curl_slist_append(nullptr, ("::" + connectTo).c_str()));
        set(CURLOPT_CONNECT_TO, curl->connectTo.get());
        set(CURLOPT_PROXY, "");
    }
}

int HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::optional<std::string> HttpTransfer::Header(const char* name) const {
    constexpr int kLastResponse = -1;
    curl_header* header = nullptr;
    if (curl_easy_header(Handle(), name, 0, CURLH_HEADER, kLastResponse, &header) != CURLHE_OK) return std::nullopt;
    return header->value;
}

std::string HttpTransfer::TakeBody() {
    return std::exchange(body, {});
}

void HttpTransfer::Finish(const std::string& error) {
    if (!std::exchange(done, true)) errorText = error;
}

void* HttpTransfer::Handle() const {
    return curl->handle.get();
}

}  // namespace tilewyrm
