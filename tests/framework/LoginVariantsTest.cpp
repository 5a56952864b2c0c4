/*
 * Runs two other login components, SigninGame and demoLogin, against the game server and follows
 * their steps through the log. Run starts the engine afresh and adds the component to a new scene
 * node, while accounts and copies on the server last from one Run to the next within a test, so a
 * second Run meets what the first one left.
 */
#include <gmock/gmock.h>

#include "app/GameServer.h"
#include "engine/scene/Scene.h"
#include "framework/extras/SigninGame.h"
#include "framework/extras/demoLogin.h"
#include "framework/record/DataManager.h"
#include "standin/sdk/DesktopSdk.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class LoginVariantsTest : public EngineTest {
protected:
    /// Starts the game afresh with this variant, and gives the log with '|' after each line.
    template <class Variant>
    std::string Run() {
        // The restart comes first, since the SDK and the server are set up for the new engine. The
        // log is cleared after them, so that it holds the login's own lines.
        Restart();
        DesktopSdk::Install("en");
        ConnectGameServer();
        log.lines.clear();
        // An amount to recognise the player's record by when the copy is read back.
        Player().coin = 77;
        Scene::Instance().Create("login").Add<Variant>();
        Advance(1);
        std::string logged;
        for (const std::string& line : log.lines) logged += line + "|";
        EXPECT_THAT(logged, Not(HasSubstr(Network::instance().userdata.pwd)));
        return logged;
    }
};

TEST_F(LoginVariantsTest, SigninGameRegistersAndUploadsOnceThenFindsItsCopy) {
    // The dots between the steps match the '|' that Run puts after each line, so the steps must
    // follow in this order.
    EXPECT_THAT(Run<SigninGame>(),
                MatchesRegex(".*需要注册.Register\\*\\*\\*.注册成功.进入游戏.nickname = Player.*建立档案."
                             "获取服务器时间.network.userdata.nickname======>Player.*systime.*"));
    EXPECT_EQ(Network::instance().userdata.uid + " " + Network::instance().userdata.scode, "s51 s1");
    int64_t coin = 0;
    Network::instance().LoadData<PlayerData>([&](bool, const Json&, const auto& copy) { coin = copy.value().coin; });
    // The reply arrives during this frame; until then coin is still 0.
    Frames(1);
    EXPECT_EQ(coin, 77);

    EXPECT_THAT(Run<SigninGame>(), MatchesRegex(".*进入游戏.*读档.\\{\"code\":1,\"systime.*"));
    // One upload in two runs: the second run read the copy and saved nothing.
    EXPECT_EQ(Network::instance().userdata.savever, 1);
}

TEST_F(LoginVariantsTest, DemoLoginTimesItsStepsAndUploadsNothing) {
    EXPECT_THAT(
        Run<demoLogin>(),
        MatchesRegex(".*拿到数据.SdkLogin total: 0 ms.游客登录中.*StarLogin.*游客登录成功.*需要注册.*"
                     "Getting the server list.*Load data.*build data.*Get use First build time total: [0-9]+ ms."));
    EXPECT_EQ(Network::instance().userdata.scode, "s4");
    // No copy exists after the first run, so the data is built again; the third run finds the one
    // saved by hand below.
    EXPECT_THAT(Run<demoLogin>(), HasSubstr("build data"));

    Network::instance().SaveData(Player(), {});
    EXPECT_THAT(Run<demoLogin>(), testing::EndsWith("已有数据 getData|"));
}

TEST_F(LoginVariantsTest, AStepThatFailsDuringItsCallIsRepeatedFrameByFrame) {
    DesktopSdk::Install("en");
    ScriptedServer server;
    server.Reply(R"({"code":0})");
    auto& login = Scene::Instance().Create("login").Add<SigninGame>();
    // With no list to choose from, the step fails inside this call, before any request is sent.
    login.SetServer();  // There is no server list.
    Advance(1);
    EXPECT_EQ(server.TakeRequests().size(), 1u) << "an unknown login code ends the chain";

    Network::instance().server_list = Json::array();
    // Three frames are enough for the step to be repeated and to send its request, so a repeat
    // does not wait for seconds.
    Frames(3);
    EXPECT_EQ(server.TakeRequests().at(0).page, "s5.live.tilewyrm.example/server.html");
}

}  // namespace
}  // namespace tilewyrm
