#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/net/Endpoint.h"
#include "engine/net/HttpTransfer.h"

namespace tilewyrm {

/// Moves HTTP transfers on a little at the start of every frame, without threads and without waiting.
/// In lockstep a frame instead runs them to their ends, one at a time in the order they were sent.
class HttpClient {
public:
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Sends every later request to this server, whatever host its URL names.
    void ConnectTo(const Endpoint& server) { connectTo = server.ToString(); }

    /// The transfer is never done before the next frame, and goes on even if the caller drops it.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request);

    /// For quitting: gives the POSTs under way at most this long to arrive, and cancels everything else.
    void Drain(double maxSeconds);

private:
    void OnFrame();
    /// Does what can be done at once.
    void Advance();
    void AwaitActivity();
    void DropFinished();
    bool Busy() const { return !queued.empty() || !running.empty(); }

    bool lockstep;
    /// Made for the first transfer: the library opens then, and not as the game starts.
    void* multi = nullptr;
    Signal<>::Connection frameConnection;
    std::string connectTo;
    std::deque<std::shared_ptr<HttpTransfer>> queued;
    std::vector<std::shared_ptr<HttpTransfer>> running;
};

}  // namespace tilewyrm
