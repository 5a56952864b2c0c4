#include "standin/backend/LocalServer.h"

#include <httplib.h>

#include "engine/net/Endpoint.h"
#include "standin/backend/DeadlineServer.h"

namespace tilewyrm::backend {
namespace {

constexpr int kOkStatus = 200;
constexpr size_t kThreadCount = 8;

/// The library slices every reply by the request's ranges and trusts their bounds, so it is left one sound range.
void LimitRanges(const httplib::Request& request, const Response& answer) {
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);  // NOLINT(*-const-cast): no other way in
    if (request.method != "GET" || answer.status != kOkStatus || ranges.size() != 1 || ranges[0].first < 0) {
        ranges.clear();
    } else if (ranges[0].second >= std::ssize(answer.body)) {
        ranges[0].second = -1;  // To the end.
    }
}

void Send(const httplib::Request& request, httplib::Response& response, const Response& answer, const char* type) {
    LimitRanges(request, answer);
    // Left unset, the status becomes 200 or 206 as the ranges require.
    if (answer.status != kOkStatus) response.status = answer.status;
    response.set_content(answer.body, type);
}

/// Stops just past the backend's limit, which then refuses the request.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (hasBody && !request.is_multipart_form_data()) {
        reader([&](const char* bytes, size_t size) {
            body.append(bytes, size);
            return body.size() <= Backend::kMaxBodySize;
        });
    }
    return body;
}

}  // namespace

LocalServer::LocalServer(BackendOptions options, const std::string& listen)
    : backend(std::move(options)), http(std::make_unique<DeadlineServer>(kThreadCount)) {
    http->set_tcp_nodelay(true);
    // The library's default lets a second server share the port unnoticed.
    http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    AddRoutes();
    Bind(listen);
    serving = std::async(std::launch::async, [this] { http->listen_after_bind(); });
}

LocalServer::~LocalServer() {
    // stop() does nothing to a server whose thread has not begun to listen.
    while (!http->is_running() && serving.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    http->stop();
    serving.wait();
}

void LocalServer::AddRoutes() {
    // The body is read by hand because the library refuses forms above 8 KB, less than a save may need.
    http->Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
        const Request call{request.get_header_value("Host"), request.target, ReadBody(request, reader)};
        Send(request, response, backend.Page(call), "text/plain; charset=utf-8");
    });
    http->Get(".*", [this](const auto& request, auto& response) {
        Send(request, response, backend.File(request.target), "application/octet-stream");
    });
    // Other methods are turned away before the library would gather their bodies without bound.
    http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD" || request.method == "POST") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        constexpr int kMethodNotAllowed = 405;
        Send(request, response, {kMethodNotAllowed, "method not allowed"}, "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
}

void LocalServer::Bind(const std::string& listen) {
    Endpoint endpoint = Endpoint::Parse(listen);
    if (endpoint.port == 0) {
        endpoint.port = http->bind_to_any_port(endpoint.host);
    } else if (!http->bind_to_port(endpoint.host, endpoint.port)) {
        endpoint.port = -1;
    }
    if (endpoint.port < 0) throw std::runtime_error("cannot listen on " + listen);
    http->LengthenQueue();
    address = endpoint.ToString();
}

}  // namespace tilewyrm::backend

#if defined(__SANITIZE_THREAD__)
/// The library comes built without ThreadSanitizer, which then sees its copies but not the guards of its lazily made
/// statics, and takes the first requests that its threads share for a race.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so";
}
#endif
