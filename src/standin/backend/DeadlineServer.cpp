#include "standin/backend/DeadlineServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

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

/// One connection, whose reads end at a deadline.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline) : sock(socket), deadline(deadline) {}

    bool is_readable() const override {
        const auto limit = std::min<Clock::duration>(deadline - Clock::now(), DeadlineServer::kIdleLimit);
        return next < end || Await(sock, POLLIN, limit);
    }

    bool is_writable() const override { return Await(sock, POLLOUT, DeadlineServer::kWriteLimit); }

    // The library reads a request's lines a byte at a time, so bytes are taken from the socket in larger pieces.
    ssize_t read(char* bytes, size_t size) override {
        if (next == end) {
            if (!is_readable()) return -1;
            const ssize_t received = recv(sock, buffer.data(), buffer.size(), 0);
            if (received <= 0) return received;
            next = 0;
            end = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, end - next);
        std::memcpy(bytes, buffer.data() + next, taken);
        next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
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
};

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
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace tilewyrm::backend
