#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "standin/backend/Backend.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {

/// The local server's pages, whose answers a test can overrule. It outlasts restarts of the game and goes by the
/// running engine's clock. Requests go by short names: login, reg, list, enter, load, save, time, rank, log and so on.
/// Use it between frames only.
class StagedServer {
public:
    // An answer is a JSON text, which is signed, or one of these faults.

    /// The connection is closed without a word.
    static constexpr const char* kDown = "down";
    /// It is held open without a word, until the client's time-out.
    static constexpr const char* kHanging = "hanging";
    /// An error page.
    static constexpr const char* kUnavailable = "unavailable";
    /// Bytes that are not HTTP.
    static constexpr const char* kNoise = "noise";
    /// The server does the work, but its reply is cut off.
    static constexpr const char* kCutOff = "cutOff";
    /// A reply that fails the client's check. Unlike those above, it is not worth a re-send.
    static constexpr const char* kBroken = "broken";
    /// The server does the work, and signs a reply whose members all hold the wrong type.
    static constexpr const char* kScrambled = "scrambled";

    explicit StagedServer(const std::filesystem::path& dataFolder);

    /// Takes the running engine's requests from now on.
    void Connect();

    /// Meets every request but the `spared` ones with this fault, until `Recover`.
    void Fail(const std::string& fault, std::set<std::string> spared = {});
    void Recover() { Fail(""); }
    /// Answers that are given, in turn, before the local server gets that request again.
    std::map<std::string, std::deque<std::string>> script;
    /// Seconds by which the device clock runs ahead of the server's (behind, when negative).
    std::atomic<int64_t> deviceAhead = 0;

    /// The requests since the last call.
    std::vector<std::string> TakeRequests();
    /// Every key, password, token and secret that the game and the server have shared so far.
    std::set<std::string> credentials;
    /// What the game has sent to the log page.
    std::vector<std::string> shippedLogs;

private:
    std::string NextAnswer(const std::string& name);
    ScriptedServer::Response Answer(const ScriptedServer::Request& request);
    backend::Response AskBackend(const ScriptedServer::Request& request);

    backend::BackendOptions options;
    backend::Backend backend;
    std::string outage;
    std::set<std::string> sparedByOutage;
    std::optional<ScriptedServer> socket;
};

}  // namespace tilewyrm
