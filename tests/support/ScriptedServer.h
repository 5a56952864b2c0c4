#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Url.h"

namespace tilewyrm {

/// A loopback server that says exactly what a test tells it to, down to broken HTTP. The running engine's requests
/// go to it from the moment it is made.
class ScriptedServer {
public:
    struct Request {
        std::string Header(const std::string& name) const;

        std::string method;
        /// Host and path, such as "api.live.tilewyrm.example/api/date.php".
        std::string page;
        Form query;
        std::string head;
        std::string body;
    };

    struct Response {
        /// Raw bytes, status line and all.
        std::string bytes;
        /// Whether to hold the connection open afterwards, saying nothing more.
        bool hang = false;
    };

    /// Runs on the server's thread.
    using Script = std::function<Response(const Request&)>;

    /// A complete response; `headers` are whole lines.
    static Response Http(int status, const std::string& body, const std::string& headers = "");

    /// Starts by answering everything with status 500.
    ScriptedServer();
    ~ScriptedServer();

    void Play(Script next);
    void Always(const Response& response);
    /// Answers every request with this JSON text, correctly signed.
    void Reply(const std::string& json);

    /// The requests since the last call.
    std::vector<Request> TakeRequests();

private:
    void Serve();

    int listener;
    std::mutex mutex;
    Script script;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace tilewyrm
