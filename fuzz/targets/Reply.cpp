// The game server's replies. An input is tried as a raw body, and then, rightly signed, as the answer to the operation
// that its member "to" names.

#include <map>

#include "Harness.h"
#include "arena/match/Opponents.h"
#include "arena/rank/BoardEntry.h"
#include "arena/rank/Standings.h"
#include "engine/core/Log.h"
#include "framework/record/NetWorkPlayData.h"
#include "server/Network.h"
#include "server/host/Config.h"
#include "server/host/ServerConfig.h"
#include "server/protocol/SaveBlob.h"
#include "server/protocol/Signing.h"
#include "support/ScriptedServer.h"

namespace tilewyrm::fuzz {
namespace {

using namespace OrbenoFW;

// Answers nearly all the operations. It ignores the success flag and gives any reply to each
// reader, whatever was asked, since none of them may throw on a reply of the wrong kind.
void Hear(bool, const Json& reply) {
    MaskSecrets(MaskedText(reply));
    ReadStandings(reply);
    PickOpponent(reply);
}

struct Operation {
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*send)(Network&);
    /// What a sound reply holds beside its code.
    const char* members;
};

constexpr char kAccount[] = R"("t": "x", "sid": "1", "scode": "s1", "country": "ZZ", "continent": "ZZ", "qq": 7)";
constexpr char kBoard[] = R"("data": {"pm_sid": "s61", "pm_paiming": 1}, "list": [{"pm_sid": "s61", "pm_paiming": "1",
    "pm_ceng": 9, "pm_icon": 2, "pm_ext1": "Ann", "pm_ext2": "[3,1,10,1,1]"}])";

// The keys are the names that "to" may carry. Entering makes two requests, the second from the
// answer to the first, so its members serve both: "list" for the server list, and the rest for the
// login.
const std::map<std::string, Operation> kOperations = {
    {"login", {[](Network& net) { net.Login("ann", "pw", Hear); }, kAccount}},
    {"register", {[](Network& net) { net.Register("ann", "pw", Hear); }, kAccount}},
    {"enter",
     {[](Network& net) { net.GetServerList([&net](bool, const Json&) { net.Login_Server("s6", Hear); }); },
      R"("list": [{"id": 6, "code": "s6", "ip": "a"}], "uid": 1, "secret": "s", "nickname": "Ann")"}},
    {"time", {[](Network& net) { net.GetServerTime(Hear); }, R"("systime": 1, "dend": 86400, "wend": 345600)"}},
    {"save", {[](Network& net) { net.SaveData(NetWorkPlayData(), Hear); }, R"("ver": "1")"}},
    {"load",
     {[](Network& net) { net.LoadData<NetWorkPlayData>([](bool ok, const Json& reply, auto) { Hear(ok, reply); }); },
      R"("gamedata_savever": 1, "gamedata_pwd": "p")"}},
    {"board", {[](Network& net) { net.GetPM(PMType::pk, "", "", Hear); }, kBoard}},
    {"order", {[](Network& net) { net.NewPayOrder({}, Hear); }, R"("info": "")"}},
    {"versions", {[](Network& net) { net.CheckVersion(1, [](bool, int) {}); }, R"("list": [{"ver": 1}])"}},
    {"events", {[](Network& net) { net.GetHuodong(0, Hear); }, R"("list": [{"time": 1}])"}},
    {"gift", {[](Network& net) { net.LibaoCard("gift", Hear); }, R"("cid": "0", "data": {})"}},
    {"update",
     {[](Network& net) { net.CheckUpdate("update", {}); },
      R"("updtime": 1, "data": [{"ver": 1, "abname": "bundles/a.bundle"}])"}},
};

}  // namespace

std::vector<std::string> Seeds() {
    const Engine engine(EngineSetup());
    // The only seed signed already, for the raw reading in Try, and its body is an array instead
    // of an object. The others are left unsigned, as Try signs what it gets.
    std::vector<std::string> seeds = {Signing::SignReply("[1]", 0, Config::Key())};
    for (const auto& [name, operation] : kOperations) {
        // The doubled braces come out single: "time" gives {"to": "time", "code": 1, "systime": 1,
        // "dend": 86400, "wend": 345600}.
        Json reply = Json::parse(fmt::format(R"({{"to": "{}", "code": 1, {}}})", name, operation.members));
        if (name == "load") reply[SaveBlob::kKey] = SaveBlob().Pack(ToJson(NetWorkPlayData()));
        seeds.push_back(JsonText(reply));
    }
    return seeds;
}

void Try(const std::string& input) {
    Engine engine(EngineSetup());
    // The result is dropped: a raw body may be refused, but must not throw or crash.
    Network::Http_to_JObject(input, 0, true);
    // Signed with the game's own key, so that mutations get past the signature and reach the
    // parsing behind it.
    const auto reply = Network::Http_to_JObject(Signing::SignReply(input, 0, Config::Key()), 0, false);
    // A refused reply and one without a readable "to" both give an empty name, which no operation
    // has, so they end here.
    const auto operation = kOperations.find(reply ? BoardEntry::Text(*reply, "to").value_or("") : "");
    if (operation == kOperations.end()) return;

    std::string thrown;
    // An exception in a callback is looked for in the log, as it need not reach this function. The
    // listener must be in place before anything is sent.
    const LogListener listener([&](const LogMessage& message) {
        if (message.type == LogType::Exception) thrown = message.text;
    });
    ScriptedServer server;
    server.Reply(input);
    // Gives the operations a server address without a login first, and afresh for each input.
    ServerConfig::cur_serverurl() = Config::serverUrl();
    operation->second.send(Network::instance());
    // Entering needs the second step, as its login is sent only once the server list has been
    // answered.
    for (int frame = 0; frame < 2; ++frame) engine.Step(0);
    Require(thrown.empty(), "no reply makes its reader throw: " + thrown);
}

}  // namespace tilewyrm::fuzz
