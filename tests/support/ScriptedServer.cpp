/*
 * Answers HTTP requests on a loopback port from a thread of its own, one connection after another.
 * The constructor points the HttpClient at that port, and the test swaps the script through Play,
 * Always or Reply. Serve records each request and passes it to the current script, both under the
 * mutex that also guards Play and TakeRequests.
 */
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <utility>

#include "engine/core/Error.h"
#include "engine/net/HttpClient.h"
#include "server/host/Config.h"
#include "server/protocol/Signing.h"

namespace tilewyrm {
namespace {

// False when the client has closed its side, on an error, and when the receive timeout set in
// Serve runs out.
bool ReadMore(int connection, std::string& text) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) text.append(buffer, count);
    return count > 0;
}

std::optional<ScriptedServer::Request> ReadRequest(int connection) {
    std::string text;
    while (text.find("\r\n\r\n") == std::string::npos) {
        if (!ReadMore(connection, text)) return std::nullopt;
    }
    // The 4 covers the blank line. One recv may bring the head and part of the body together, and
    // what lies beyond the head starts the body.
    const size_t headSize = text.find("\r\n\r\n") + 4;
    ScriptedServer::Request request{.head = text.substr(0, headSize), .body = text.substr(headSize)};
    // The leading zero turns a missing header into 0, where stoul would throw on an empty string;
    // "12" becomes "012", still twelve in base ten.
    const size_t bodySize = std::stoul("0" + request.Header("Content-Length"));
    while (request.body.size() < bodySize && ReadMore(connection, request.body)) {
    }

    std::string target;
    std::istringstream(request.head) >> request.method >> target;
    // "/a?b=1" splits into "/a" and "b=1". Without a question mark the whole target is the path
    // and the query stays empty.
    const std::string path = target.substr(0, target.find('?'));
    request.page = request.Header("Host") + path;
    if (path != target) request.query = Url::DecodeForm(target.substr(path.size() + 1));
    return request;
}

}  // namespace

std::string ScriptedServer::Request::Header(const std::string& name) const {
    // The line break in front keeps a name from matching the tail of a longer one. Upper and lower
    // case must agree.
    const std::string opening = "\r\n" + name + ": ";
    const size_t found = head.find(opening);
    if (found == std::string::npos) return "";
    const size_t start = found + opening.size();
    return head.substr(start, head.find('\r', start) - start);
}

// Extra `headers` must each bring their own line break at the end, as only the blank line before
// the body follows them.
ScriptedServer::Response ScriptedServer::Http(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                        headers, body)};
}

ScriptedServer::ScriptedServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port starts as 0, so the system picks a free one, and getsockname writes it into
    // `address` for the client below.
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
        throw Error("cannot listen on loopback");
    }
    // Set before the thread starts, so that Serve has a script to call from its first request on.
    Always(Http(500, ""));
    HttpClient::Instance().ConnectTo({"127.0.0.1", ntohs(address.sin_port)});
    thread = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
    // Makes the accept that Serve is blocked in fail, which ends its loop. The descriptor is
    // closed only after the join, while no thread uses it any more.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void ScriptedServer::Play(Script next) {
    const std::scoped_lock lock(mutex);
    script = std::move(next);
}

void ScriptedServer::Always(const Response& response) {
    Play([response](const Request&) { return response; });
}

void ScriptedServer::Reply(const std::string& json) {
    // The key is read once, when Reply is called, but each answer is signed with the time from its
    // own request. The query must therefore hold a whole number as "time".
    Play([json, key = OrbenoFW::Config::Key()](const Request& request) {
        return Http(200, OrbenoFW::Signing::SignReply(json, std::stoll(request.query.at("time")), key));
    });
}

std::vector<ScriptedServer::Request> ScriptedServer::TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
}

void ScriptedServer::Serve() {
    std::vector<int> hanging;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        // A client that connects and is then never polled again must not keep the test from ending.
        const timeval patience{.tv_sec = 5};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Response response;
        if (const auto request = ReadRequest(connection)) {
            const std::scoped_lock lock(mutex);
            requests.push_back(*request);
            // Runs under the mutex, so a script must not call Play or TakeRequests itself, which
            // would lock it twice.
            response = script(*request);
        }
        // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and end the
        // whole test program.
        send(connection, response.bytes.data(), response.bytes.size(), MSG_NOSIGNAL);
        if (response.hang) {
            // Left open so that the client gets no end of stream; these are closed once the
            // listener has shut down.
            hanging.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : hanging) close(connection);
}

}  // namespace tilewyrm
