#pragma once

#include <future>
#include <memory>
#include <string>

#include "standin/backend/Backend.h"

namespace tilewyrm::backend {

class DeadlineServer;

/// Serves a `Backend` over HTTP from its own threads, for as long as it lives.
class LocalServer {
public:
    static constexpr char kAnyLoopbackPort[] = "127.0.0.1:0";

    /// Listens on "HOST:PORT" (port 0 picks a free one), or throws.
    explicit LocalServer(BackendOptions options, const std::string& listen = kAnyLoopbackPort);
    /// Finishes the requests under way.
    ~LocalServer();

    /// "HOST:PORT", with the port that was picked.
    const std::string& Address() const { return address; }

private:
    void AddRoutes();
    void Bind(const std::string& listen);

    Backend backend;
    std::unique_ptr<DeadlineServer> http;
    std::string address;
    std::future<void> serving;
};

}  // namespace tilewyrm::backend
