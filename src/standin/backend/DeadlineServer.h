#pragma once

#include <httplib.h>

#include <chrono>

namespace tilewyrm::backend {

/// The library's HTTP server, with a deadline for reading the whole of each request and a bound on the size of its
/// head. The library's own time-out holds for each read, so a client that sends a byte now and then could hold a worker
/// for as long as it liked, and a few such clients every worker; and it gathers header lines without end. One request a
/// connection.
class DeadlineServer : public httplib::Server {
public:
    using Clock = std::chrono::steady_clock;

    /// Everything before the body, the request line and the headers with their line ends: the game's requests need a
    /// few hundred bytes and a handful of lines. Past either bound the request is answered `kHeadTooLargeStatus` and
    /// the connection closed, holding nothing of what it sent.
    static constexpr size_t kMaxHeadBytes = size_t{64} << 10;
    static constexpr size_t kMaxHeadLines = 100;
    static constexpr int kHeadTooLargeStatus = 431;

    /// From the connection's acceptance: one that waited for a worker has less left, so that a crowd of slow clients
    /// is turned away as fast as it came.
    static constexpr auto kRequestDeadline = std::chrono::seconds(5);
    /// A connection that sends nothing for this long is dropped sooner.
    static constexpr auto kIdleLimit = std::chrono::seconds(2);
    static constexpr auto kWriteLimit = std::chrono::seconds(5);

    explicit DeadlineServer(size_t threadCount);

    /// After binding: the library lets 5 connections wait to be accepted, so most of a crowd that connects at once
    /// would have to try again, a second or more later.
    void LengthenQueue();

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace tilewyrm::backend
