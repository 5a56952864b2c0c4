#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tilewyrm {

/// What is known of an HTTPS server's certificate before the request is sent.
struct ServerCertificate {
    /// Its chain ends at a trusted root and it bears the URL's host name.
    bool passedStandardChecks = false;
};

enum class HttpMethod { Get, Head, Post };

/// What to ask of a server, and within which limits.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// The URL-encoded body of a POST.
    std::string form;
    /// The bytes that a GET asks for, as "first-last"; empty for all.
    std::string range;
    /// For the whole transfer; 0 for no limit.
    double timeoutSeconds = 0;
    /// The transfer fails when more than this many bytes wait to be taken.
    size_t maxBodySize = size_t{8} << 20;
    /// May refuse a certificate. It cannot admit one that fails the standard checks.
    std::function<bool(const ServerCertificate&)> acceptCertificate;
};

/// One request and as much of its response as has arrived. `HttpClient` makes it and moves it on.
class HttpTransfer {
public:
    /// `connectTo` is a "HOST:PORT" that stands in for the URL's, or empty.
    HttpTransfer(HttpRequest request, const std::string& connectTo);
    ~HttpTransfer();

    bool Done() const { return done; }
    /// By a network error, a time-out or a status of 400 and above. The body of an error page is never delivered.
    bool Failed() const { return !errorText.empty(); }
    const std::string& ErrorText() const { return errorText; }

    /// 0 until the response begins.
    int Status() const;
    std::optional<std::string> Header(const char* name) const;
    /// The bytes that have arrived since the last call.
    std::string TakeBody();

    void Cancel() { Finish("Cancelled"); }

private:
    friend class HttpClient;
    struct Curl;

    void Configure(const std::string& connectTo);
    void Finish(const std::string& error);
    void* Handle() const;

    HttpRequest request;
    std::unique_ptr<Curl> curl;
    std::string body;
    std::string errorText;
    bool done = false;
};

}  // namespace tilewyrm
