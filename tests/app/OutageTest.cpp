/*
 * Runs the game against a server that misbehaves in one of six ways, given by the test parameter,
 * and checks that play goes on and that progress arrives once the server recovers. The outage
 * tests win levels while requests fail, call Recover, and then delete the local save, so that only
 * the server's copy can bring the progress back. The last test checks instead that credentials are
 * masked in shipped logs.
 */
#include "engine/core/Files.h"
#include "framework/manager/GameManager.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "server/Network.h"
#include "support/HardshipTest.h"
#include "support/LevelPlayer.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::IsEmpty;

class OutageTest : public HardshipTest, public testing::WithParamInterface<const char*> {
protected:
    OutageTest() {
        data.Write("Data.txt", EncodeSave({.coin = 5000, .curLevel = 4, .isFinishGuide = true}));
        // A request to a hanging server ends only by its timeout, which is cut to one second so
        // that retries come round quickly.
        if (GetParam() == std::string(StagedServer::kHanging)) {
            data.Write("settings/OrbFWSettings.json", R"({"网络模块默认超时秒数": 1})");
        }
    }

    /// Longer than the pause before any step is tried again.
    static void OutlastRetry() {
        // Twenty steps of 0.75 seconds make 15 seconds of game time.
        for (int frame = 0; frame < 20; ++frame) Engine::Current().Step(0.75f);
    }

    /// From the hub, through the won screen and back.
    void WinALevel() {
        const int level = Player().curLevel;
        Tap("UIMain/bgNavigation/Navigationbox/toggleLevel");
        Tap("UILevelEntry/BG/Bottom/btnStart");
        LevelPlayer::Win(*driver);
        WaitFor("UIWinAndBox");
        // A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(Player().curLevel, level + 1);
        player.ReturnToHub(*driver);
    }

    /// Shows that the server holds all progress, by taking the local files away.
    void ExpectToComeBackFromTheCloud() {
        // The tuple holds copies, so the values taken before the quit outlive that game's record.
        const auto progress = [] {
            return std::tuple(Player().curLevel, Player().coin, Player().pkScore, Player().AttributesNums);
        };
        const auto before = progress();
        Quit();
        for (const char* file : {"Data.txt", "Databak.txt"}) remove(data.Path() / file);
        LaunchStaged();
        AwaitLogin();
        EXPECT_EQ(progress(), before);
        EXPECT_THAT(TakeOtherErrors(), IsEmpty());
    }

    RandomPlayer player{1};
};

TEST_P(OutageTest, EveryStepOfTheLoginWaitsForTheServerWhileTheGameGoesOn) {
    LaunchStaged();
    // The steps that still succeed. It grows by one with each pass, so the login gets one step
    // further before it meets the fault.
    std::set<std::string> spared;
    for (const std::string step : {"login", "reg", "list", "enter", "load", "time", "save", "time"}) {
        SCOPED_TRACE(step);
        spared.erase(step);  // The time is asked for twice.
        server.Fail(GetParam(), spared);
        OutlastRetry();
        ASSERT_THAT(server.TakeRequests(), Contains(step));
        ASSERT_FALSE(GameManager::instance().isStar);
        ASSERT_NO_FATAL_FAILURE(WinALevel());
        spared.insert(step);
    }
    const int64_t coins = Player().coin;
    server.Recover();
    AwaitLogin();
    // The save begins at level 4, and each of the eight passes wins one level.
    EXPECT_EQ(Player().curLevel, 12);
    EXPECT_EQ(Player().coin, coins);
    ExpectToComeBackFromTheCloud();
}

TEST_P(OutageTest, InPlayNoScreenIsADeadEndAndProgressReachesTheServerAfterwards) {
    LaunchStaged();
    AwaitLogin();
    server.Fail(GetParam());
    ASSERT_NO_FATAL_FAILURE(WinALevel());
    for (const char* tab : {"Dragon", "Shop", "Rank"}) {
        Tap(fmt::format("UIMain/bgNavigation/Navigationbox/toggle{}", tab));
        for (int taps = Soak(10, 200); taps > 0; --taps) player.Tap(*driver);
        player.ReturnToHub(*driver);
    }
    server.Recover();
    // There is no new login here: the running game has to deliver its progress by its own retries.
    OutlastRetry();
    ExpectToComeBackFromTheCloud();
}

// The fault's text becomes the end of the test's name, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Server, OutageTest,
                         testing::Values(StagedServer::kDown, StagedServer::kHanging, StagedServer::kNoise,
                                         StagedServer::kCutOff, StagedServer::kBroken, StagedServer::kScrambled),
                         [](const auto& fault) { return fault.param; });

using ShippedLogTest = HardshipTest;

TEST_F(ShippedLogTest, AnErrorThatQuotesCredentialsIsShippedWithoutThem) {
    LaunchStaged();
    AwaitLogin();
    const auto& net = OrbenoFW::Network::instance();
    Log::Error(fmt::format("oops {} {} {} {}", net.userdata.pwd, net.userdata.secret, net.userdata.savepwd, net.token));
    Wait(0.1);
    EXPECT_THAT(server.shippedLogs, Contains(testing::HasSubstr("oops *** *** *** ***")));
    log.TakeErrors();
    log.lines.clear();
}

}  // namespace
}  // namespace tilewyrm
