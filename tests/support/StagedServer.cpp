/*
 * Passes the game's requests to the local backend, or meets them with a staged answer. Connect
 * makes Answer the script of a ScriptedServer, and Answer asks NextAnswer what is due: first the
 * queue for that short name, then the outage. An empty string there means that the backend
 * replies. Answer runs on the socket's thread and touches script, outage and the collected lists
 * without a lock, so tests must keep to the time between frames.
 */
#include "support/StagedServer.h"

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "server/protocol/Signing.h"

namespace tilewyrm {
namespace {

namespace Signing = OrbenoFW::Signing;

// Two pages are told by the end of their path, the rest by their "act" parameter, without which
// at() throws. An act outside the table, such as "login", is its own short name.
std::string ShortName(const ScriptedServer::Request& request) {
    if (request.page.ends_with("/date.php")) return "time";
    if (request.page.ends_with("/server.html")) return "enter";
    const std::map<std::string, std::string> names{
        {"serlist2", "list"}, {"load3", "load"}, {"save4", "save"}, {"getpmhist2", "rank"}};
    const std::string& act = request.query.at("act");
    return names.contains(act) ? names.at(act) : act;
}

// The clock holds a reference, so a later change of deviceAhead counts at once. With the device at
// 1000 and 30 ahead, the server reads 970.
backend::BackendOptions OnTheDeviceClock(backend::BackendOptions options, const std::atomic<int64_t>& deviceAhead) {
    options.clock = [&deviceAhead] { return static_cast<int64_t>(Device::UnixTime()) - deviceAhead; };
    return options;
}

// Cuts the reply at the separator. Without one, find gives npos and the whole body is parsed; a
// text that does not parse becomes an empty object.
Json Parsed(const backend::Response& response) {
    return ParseJson(response.body.substr(0, response.body.find(Signing::kReplySeparator))).value_or(Json::object());
}

/// Each value moves into a list, where a careless log line would still show it.
std::string Scrambled(Json reply) {
    for (Json& member : reply) member = Json::array({member});
    return JsonText(reply);
}

}  // namespace

// The members' order matters: deviceAhead is declared before options, and options before backend,
// so each exists when the next is built from it.
StagedServer::StagedServer(const std::filesystem::path& dataFolder)
    : options(OnTheDeviceClock(backend::BackendOptions::For(FindResourceFolder(), dataFolder), deviceAhead)),
      backend(options) {
    const Settings keys(FindResourceFolder(), dataFolder, "keys");
    for (const char* key : {"signingKey", "saveBlobPassword", "bundleKey", "streamKey"})
        credentials.insert(keys.Text(key));
}

void StagedServer::Connect() {
    // Replaces the socket of an earlier Connect. The script holds this object's address, so the
    // object must stay where it is.
    socket.emplace().Play([this](const auto& request) { return Answer(request); });
}

void StagedServer::Fail(const std::string& fault, std::set<std::string> spared) {
    outage = fault;
    sparedByOutage = std::move(spared);
}

std::vector<std::string> StagedServer::TakeRequests() {
    std::vector<std::string> names;
    // Needs a Connect beforehand, since the socket is empty until then.
    for (const auto& request : socket->TakeRequests()) names.push_back(ShortName(request));
    return names;
}

std::string StagedServer::NextAnswer(const std::string& name) {
    // Queued answers win over an outage. A queued empty string lets one request through to the
    // backend even during the outage.
    if (auto& answers = script[name]; !answers.empty()) {
        const std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (sparedByOutage.contains(name)) return "";
    // A frame in lockstep waits out a time-out in real time, so an outage hangs once and is down from then on.
    return outage == kHanging ? std::exchange(outage, kDown) : outage;
}

ScriptedServer::Response StagedServer::Answer(const ScriptedServer::Request& request) {
    // Noted before any fault is chosen, so a request that gets no answer still leaves its password
    // and log here.
    if (request.query.contains("pass")) credentials.insert(request.query.at("pass"));
    if (request.query.contains("log")) shippedLogs.push_back(request.query.at("log"));

    std::string answer = NextAnswer(ShortName(request));
    if (answer == kDown || answer == kHanging) return {.hang = answer == kHanging};
    if (answer == kUnavailable) return ScriptedServer::Http(503, "");
    if (answer == kNoise) return {"\x16\x03\xff\r\n\r\n<html>"};
    // The bare word goes out unsigned, which is what fails the client's check.
    if (answer == kBroken) return ScriptedServer::Http(200, answer);
    if (answer.empty() || answer == kCutOff) {
        const auto [status, body] = AskBackend(request);
        auto response = ScriptedServer::Http(status, body);
        // The backend has done its work by now; only the last byte of the response is missing.
        if (answer == kCutOff) response.bytes.pop_back();
        return response;
    }
    // The scrambled JSON then takes the same way to signing as a text from a test.
    if (answer == kScrambled) answer = Scrambled(Parsed(AskBackend(request)));
    // The reply is signed with the time that the request itself carried.
    const int64_t time = std::stoll(request.query.at("time"));
    return ScriptedServer::Http(200, Signing::SignReply(answer, time, options.signingKey));
}

backend::Response StagedServer::AskBackend(const ScriptedServer::Request& request) {
    // The page begins with the host, so a page of host/api/date.php gives the target
    // /api/date.php, with the form after the question mark.
    const std::string target = request.page.substr(request.page.find('/')) + "?" + Url::EncodeForm(request.query);
    backend::Response response = backend.Page({request.Header("Host"), target, request.body});
    const Json reply = Parsed(response);
    for (const char* key : {"t", "secret", "gamedata_pwd"}) {
        if (reply.contains(key)) credentials.insert(reply[key].get<std::string>());
    }
    return response;
}

}  // namespace tilewyrm
