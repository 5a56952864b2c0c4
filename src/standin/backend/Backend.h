#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Random.h"

namespace tilewyrm::backend {

class Store;

/// All that a server is given from outside.
struct BackendOptions {
    /// The server's files and keys for a game with these folders. The clock and the seed are left to the caller.
    static BackendOptions For(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder);

    /// Holds the database and the `content/` folder.
    std::filesystem::path folder;
    /// Copied to `content/` when that is missing.
    std::filesystem::path defaultContent;
    std::string signingKey;
    std::string loginVersion;
    /// Unix seconds; called from the server's threads.
    std::function<int64_t()> clock;
    /// Decides the digits of new nicknames. Secrets never come from it.
    uint64_t seed = 0;
};

/// The parts of an HTTP request that a page depends on.
struct Request {
    /// The Host header, whose first label names the game server.
    std::string host;
    /// Path and query, as sent.
    std::string target;
    std::string body;
};

/// An HTTP status, with the signed reply or the reason for a refusal.
struct Response {
    int status = 200;
    std::string body;
};

/// The local game server without its socket: checks a request, runs its page in one transaction and signs the reply.
/// Safe to call from several threads. The folder is first touched by the first request.
class Backend {
public:
    static constexpr size_t kMaxBodySize = size_t{1} << 20;

    explicit Backend(BackendOptions backendOptions);
    ~Backend();

    /// Answers a POST to one of the protocol's pages. Never throws.
    Response Page(const Request& request);

    /// Answers a GET of "/uploadfiles/<package>/<name>" from `content/files/`. Never throws.
    Response File(const std::string& target);

private:
    Response Answer(const std::function<std::string()>& makeBody);
    void Open();
    std::string RunPage(const Request& request);

    BackendOptions options;
    /// Held for the store and `random`, which every page's transaction shares; for nothing that takes long.
    std::mutex mutex;
    RandomSource random;
    std::unique_ptr<Store> store;
};

}  // namespace tilewyrm::backend
