/*
 * Tests the client's side of the protocol: how a request is signed and a reply checked, how long a
 * request is sent again, which replies are kept on disk and which errors are shipped. The tests
 * call Net() or the static functions of Network, let time pass with Advance() or Frames(), and
 * compare what the ScriptedServer received with what the callback from Note() left behind.
 * Signed() and the constructor share one key, so digests made here match those the client
 * computes.
 */
#include "NetworkFixture.h"
#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "server/host/Config.h"
#include "server/host/OrbFW.h"
#include "server/host/OrbFWSettings.h"
#include "support/ScriptedServer.h"

namespace tilewyrm::OrbenoFW {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class TransportTest : public NetworkFixture {
protected:
    TransportTest() { data.Write("settings/keys.json", R"({"signingKey": "KEY", "timeOffset": 1000})"); }

    // The digest covers the text, the time and the key joined without separators, so Signed("{}",
    // "7") ends in the md5 of "{}7KEY". The time must equal the one given to Http_to_JObject.
    static std::string Signed(const std::string& text, const std::string& time) {
        return text + "|&&|" + Network::md5(text + time + "KEY");
    }
};

TEST_F(TransportTest, SignsRawValuesInKeyOrderAndEscapesOnlyTheQuery) {
    const Form form = Network::DictionarySort({{"time", "100"}, {"b", "x y"}, {"e", ""}, {"a", "1&2"}});
    const std::string sign = "&sign=164510839f5351ffcddd17dae245fe4b";  // md5sum of "1&2x y100KEY"
    EXPECT_EQ(Network::Form_to_Http(form), "&a=1%262&b=x+y&e=&time=100" + sign);
    // Leaving "b" out of the query keeps the same signature, which still covers its value.
    EXPECT_EQ(Network::Form_to_Http(form, {"b"}), "&a=1%262&e=&time=100" + sign);
}

TEST_F(TransportTest, AcceptsOnlyAnObjectOrListWithTheRightDigest) {
    EXPECT_EQ(Network::Http_to_JObject(Signed("[1]", "7"), 7, false)->dump(), R"({"list":[1]})");
    // The digest is taken over the escaped text, so it has to be checked before "%7B" and "+" are
    // decoded.
    EXPECT_EQ(Network::Http_to_JObject(Signed("%7B%22a+b%22:1}", "0"), 0, true)->dump(), R"({"a b":1})");

    std::string upperCase = Signed("{}", "7");
    // Only the digest can change here, as neither "{}" nor the separator has letters.
    std::ranges::transform(upperCase, upperCase.begin(), toupper);
    // The last three texts carry a right digest and fail later, as JSON, which logs no error. The
    // 100000 brackets must end in a refusal and not exhaust the stack.
    const std::vector<std::pair<std::string, std::vector<std::string>>> refused = {
        {"", {"Http_to_JObject 结果为空"}},
        {"{}|&&|", {"Http_to_JObject 错误"}},
        {Signed("{}", "7") + "|&&|x", {"Http_to_JObject 错误"}},
        {Signed("{}", "8"), {"Http_to_JObject 校验失败"}},
        {upperCase, {"Http_to_JObject 校验失败"}},
        {Signed("{", "7"), {}},
        {Signed("42", "7"), {}},
        {Signed(std::string(100000, '['), "7"), {}},
    };
    for (const auto& [text, errors] : refused) {
        EXPECT_FALSE(Network::Http_to_JObject(text, 7, false)) << text.substr(0, 80);
        EXPECT_EQ(log.TakeErrors(), errors);
    }
}

TEST_F(TransportTest, ResendsTheSameRequestAfterEachTimeoutWaitThenFailsOnce) {
    const std::vector<ScriptedServer::Response> faults = {
        ScriptedServer::Http(500, Signed("{}", "0")),
        {"HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n{\"cut"},
        {"not HTTP at all"},
        {""},
    };
    ScriptedServer server;
    for (const auto& fault : faults) {
        server.Always(fault);
        Net().GetNotice(0, Note());
        // Six tries of 8 seconds make 48 seconds without an answer; the failure follows just
        // after. A fault that arrives at once, such as the 500, does not shorten the wait.
        Advance(6 * 8);
        EXPECT_TRUE(answers.empty());
        Advance(0.2);
        EXPECT_EQ(Outcome(), "error -1");
        EXPECT_EQ(reply["error"], "您的网络不稳定");
        const auto requests = server.TakeRequests();
        ASSERT_EQ(requests.size(), 6u);
        EXPECT_EQ(requests.front().head, requests.back().head);
    }
}

TEST_F(TransportTest, OutlastsRefusedConnections) {
    { const ScriptedServer gone; }
    Net().GetNotice(0, Note());
    // The tries at 0, 8 and 16 seconds find nobody listening; the one at 24 falls into the next
    // Advance().
    Advance(20);
    ScriptedServer server;
    server.Reply("{}");
    Advance(8);
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(server.TakeRequests().at(0).query.at("time"), std::to_string(kTestClock + 1000));
}

TEST_F(TransportTest, AHangingServerHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
    LeaveLockstep();
    ScriptedServer server;
    server.Always({.hang = true});
    OrbFWSettings::Instance().网络模块默认超时秒数 = 3600;
    Net().GetNotice(0, Note());
    // The first request must have reached the server before the timeout is lowered, so that it
    // still hangs when the second one fails.
    ASSERT_TRUE(FramesUntil([&] { return !server.TakeRequests().empty(); }));

    OrbFWSettings::Instance().网络模块默认超时秒数 = 1;
    Net().Post(Config::getdate(), 0, 0, {}, Note());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(Outcome(), "error -1");
    HttpClient::Instance().Drain(0.01);
}

TEST_F(TransportTest, AWrongDigestIsFinalAndIsShippedOnlyOnce) {
    ScriptedServer server;
    server.Always(ScriptedServer::Http(200, Signed("{}", "1")));
    Net().GetNotice(0, Note());
    EXPECT_EQ(Outcome(), "error -1");
    Advance(60);
    const auto requests = server.TakeRequests();
    // One request is the notice, the other the shipped error. The reply to the shipment has a
    // wrong digest too and logs the second error, which must not be shipped in turn or this would
    // never end.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1].query.at("log"), HasSubstr("\n\nError: Http_to_JObject 校验失败\nstack trace: "));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(TransportTest, AGamePageBeforeTheServerLoginGoesToNoHost) {
    ScriptedServer server;
    Net().GetPM(PMType::pk, "", "", Note());
    // Longer than the 48 seconds that six tries take.
    Advance(50);
    EXPECT_EQ(Outcome(), "error -1");
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(TransportTest, TheLastGoodReplyStandsInForALesserOne) {
    ScriptedServer server;
    const auto fetch = [&](const std::string& json, const std::string& key = "shop") {
        server.Reply(json);
        Net().GetExcel(key, Note());
        return Outcome() == "ok" ? reply.dump() : "failed";
    };
    const std::string good = R"({"code":1,"updtime":55})";
    EXPECT_EQ(fetch("{"), "failed");
    EXPECT_EQ(fetch(R"({"code":0})"), R"({"code":0})");
    EXPECT_EQ(fetch(good), good);
    // Still "0" on the third request: the reply with code 0 was passed on but not remembered.
    EXPECT_EQ(server.TakeRequests().back().query.at("updtime"), "0");
    // The copy on disk is signed with time "0", whatever time the request had.
    EXPECT_EQ(ReadFile(data.Path() / "shop"), Signed(good, "0"));

    EXPECT_EQ(fetch(R"({"code":0})"), good);
    EXPECT_EQ(fetch("{"), good);
    EXPECT_EQ(server.TakeRequests().back().query.at("updtime"), "55");

    // A key that is also the name of the save file gets its reply, but nothing is written under
    // it.
    EXPECT_EQ(fetch(good, "Data.txt"), good);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Data.txt"));
}

TEST_F(TransportTest, ShipsErrorsWithoutRepeatsOrSecrets) {
    ScriptedServer server;
    server.Reply("{}");
    Net().userdata.pwd = "guest-1234";
    OrbFW& host = Network::GetOrbFW();
    host.HandleMessage("boom", "here", LogType::Error);
    host.HandleMessage("boom", "here", LogType::Error);
    host.HandleMessage("careful", "", LogType::Warning);
    // Shipped again, because the warning came between; only the direct repeat above is dropped.
    host.HandleMessage("boom", "here", LogType::Error);
    host.HandleMessage("", "", LogType::Error);
    host.HandleMessage("thrown", "there", LogType::Exception);
    host.HandleMessage(R"(guest-1234 {"secret":"a\"b","n":1} x?act=login&pass=c&v=1)", "s", LogType::Assert);
    Frames(1);

    std::vector<std::string> shipped;
    for (const auto& request : server.TakeRequests()) shipped.push_back(request.query.at("log"));
    const auto boom = testing::MatchesRegex(
        "deviceName: .*\ndeviceModel: .*\noperatingSystem:[^ ].*\ngraphicsDeviceName: .*\n\nError: boom\nstack trace: "
        "here");
    // The assert is compared whole, so it is sent without the device lines.
    EXPECT_THAT(shipped,
                ElementsAre(boom, boom, EndsWith("\n\nException: thrown\nstack trace: there"),
                            "Assert: *** {\"secret\":\"***\",\"n\":1} x?act=login&pass=***&v=1\nstack trace: s"));
    EXPECT_EQ(MaskedText(Json::parse(R"({"t":7,"list":[{"gamedata_pwd":"p","uid":1}]})")),
              R"({"t":"***","list":[{"gamedata_pwd":"***","uid":1}]})");
}

TEST_F(TransportTest, TheHostIsMadeAfterTheFirstSceneAndLeavesTheServerTimeUnsetUntilAReply) {
    Network::onAfterSceneLoad();
    EXPECT_EQ(Scene::Instance().Find("OrbFW"), &Network::GetOrbFW().GetNode());
    engine->Step(3.5f);
    engine->Sleep(600);
    Frames(5);
    EXPECT_EQ(Net().cursertime(), 0);
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
