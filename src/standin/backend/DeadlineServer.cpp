#include "standin/backend/DeadlineServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace tilewyrm::backend {
namespace {

using Clock = DeadlineServer::Clock;
using std::chrono::milliseconds;

/// When the connection that this worker serves was accepted.
thread_local Clock::time_point acceptedAt;

/// Runs the connections on a pool of workers, and tells each worker when its connection was accepted.
class Workers : public httplib::TaskQueue {
public:
    explicit Workers(size_t threadCount) : pool(threadCount) {}

    void enqueue(std::function<void()> serve) override {
        pool.enqueue([serve = std::move(serve), accepted = Clock::now()] {
            acceptedAt = accepted;
            serve();
        });
    }

    void shutdown() override { pool.shutdown(); }

private:
    httplib::ThreadPool pool;
};

/// Waits for the socket to become ready for `events`, for at most `limit`; none at all once it has passed.
bool Await(socket_t socket, short events, Clock::duration limit) {
    pollfd waiting{.fd = socket, .events = events, .revents = 0};
    const auto wait = std::chrono::ceil<milliseconds>(std::max(limit, Clock::duration::zero()));
    int ready = 0;
    do {
        ready = poll(&waiting, 1, static_cast<int>(wait.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void Address(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);  // NOLINT(*-reinterpret-cast): the socket API
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);  // NOLINT(*-reinterpret-cast): the socket API
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

/// Follows the head of a request as its bytes go by, until the blank line that ends it.
class HeadBound {
public:
    /// Takes the next bytes; false once the head has grown past a bound.
    bool Take(std::string_view bytes) {
        for (const char byte : bytes) {
            if (ended) return true;
            if (++size > DeadlineServer::kMaxHeadBytes) return false;
            if (byte != '\n') {
                lineStartsWithCr = lineLength++ == 0 && byte == '\r';
                continue;
            }
            // The library ends the headers at a line that holds nothing but its CR LF, never at the request line.
            ended = lines > 0 && lineLength == 1 && lineStartsWithCr;
            if (!ended && ++lines > DeadlineServer::kMaxHeadLines) return false;
            lineLength = 0;
        }
        return true;
    }

private:
    size_t size = 0;
    size_t lines = 0;
    size_t lineLength = 0;
    bool lineStartsWithCr = false;
    bool ended = false;
};

/// One connection, whose reads end at a deadline and whose head ends at its bounds.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline) : sock(socket), deadline(deadline) {}

    /// Whether the request's head grew past a bound, after which nothing more is read or written.
    bool HeadTooLarge() const { return headTooLarge; }

    bool is_readable() const override {
        const auto limit = std::min<Clock::duration>(deadline - Clock::now(), DeadlineServer::kIdleLimit);
        return next < end || Await(sock, POLLIN, limit);
    }

    bool is_writable() const override { return Await(sock, POLLOUT, DeadlineServer::kWriteLimit); }

    // The library reads a request's lines a byte at a time, so bytes are taken from the socket in larger pieces.
    ssize_t read(char* bytes, size_t size) override {
        if (headTooLarge) return -1;
        if (next == end) {
            if (!is_readable()) return -1;
            const ssize_t received = recv(sock, buffer.data(), buffer.size(), 0);
            if (received <= 0) return received;
            next = 0;
            end = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, end - next);
        if (!head.Take({buffer.data() + next, taken})) {
            headTooLarge = true;
            return -1;
        }
        std::memcpy(bytes, buffer.data() + next, taken);
        next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (headTooLarge || !is_writable()) return -1;
        return send(sock, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        // NOLINTNEXTLINE(*-reinterpret-cast): the socket API
        if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) Address(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        // NOLINTNEXTLINE(*-reinterpret-cast): the socket API
        if (getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) Address(address, ip, port);
    }

    socket_t socket() const override { return sock; }

private:
    static constexpr size_t kBufferSize = 4096;

    socket_t sock;
    Clock::time_point deadline;
    std::array<char, kBufferSize> buffer{};
    size_t next = 0;
    size_t end = 0;
    HeadBound head;
    bool headTooLarge = false;
};

/// Written in place of whatever the library would answer to a head that it was not let read whole.
void RefuseHead(socket_t socket) {
    constexpr std::string_view kReason = "the request head is too large";
    const std::string answer = fmt::format(
        "HTTP/1.1 {} Request Header Fields Too Large\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        DeadlineServer::kHeadTooLargeStatus, kReason.size(), kReason);
    for (size_t sent = 0; sent < answer.size() && Await(socket, POLLOUT, DeadlineServer::kWriteLimit);) {
        const ssize_t written = send(socket, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<size_t>(written);
    }
}

}  // namespace

DeadlineServer::DeadlineServer(size_t threadCount) {
    new_task_queue = [threadCount] { return new Workers(threadCount); };
}

void DeadlineServer::LengthenQueue() {
    ::listen(svr_sock_, SOMAXCONN);
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    DeadlineStream stream(socket, acceptedAt + kRequestDeadline);
    bool closed = false;
    const bool served = svr_sock_ != INVALID_SOCKET && process_request(stream, true, closed, nullptr);
    if (stream.HeadTooLarge()) RefuseHead(socket);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace tilewyrm::backend
