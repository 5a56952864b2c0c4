#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "framework/record/SaveFile.h"
#include "server/protocol/Calendar.h"
#include "standin/backend/LocalServer.h"
#include "support/DriverProcess.h"
#include "support/EngineTest.h"
#include "support/Soak.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

constexpr int kWeek = 7 * 86400;
constexpr int kLevel = 8;
constexpr int64_t kBundleCoins = 180;
constexpr int64_t kFirstPlacePrize = 1000;
constexpr int kPkBoard = 18999;
constexpr char kBundle[] = "\"UIShop/BG/Scroll View/Viewport/Content/bgNewBiePack/btnNewBiePack\"";
/// A frame, give or take: a game runs dozens of them in a millisecond.
constexpr char kFrame[] = "wait 0.017";
/// A kill comes this long, at most, after the last answer, so that it falls between two frames or within one.
constexpr int kMostMicrosecondsIntoACommand = 2000;

/// `command`, then `frames` single frames.
std::vector<std::string> ThenFrames(std::vector<std::string> commands, int frames) {
    commands.insert(commands.end(), frames, kFrame);
    return commands;
}

/// One account on two devices and a server whose clock the test keeps. The first device is killed at random moments
/// of a purchase, of a prize claim and of the logins that merge them, while the second one has logged in last, so
/// that the server refuses the first one's uploads.
class KillDuringGrantsTest : public testing::Test {
protected:
    KillDuringGrantsTest() {
        auto options = backend::BackendOptions::For(FindResourceFolder(), serverData.Path());
        options.clock = [this] { return serverClock.load(); };
        server.emplace(std::move(options));
    }

    std::unique_ptr<DriverProcess> Open(const TempFolder& device) {
        return std::make_unique<DriverProcess>(device.Path(), server->Address(), serverClock.load());
    }

    /// Starts the device and waits for its login to end.
    std::unique_ptr<DriverProcess> LogIn(const TempFolder& device) {
        auto game = Open(device);
        for (int waited = 0; game->Do("record")["record"]["uid"] == "" && waited < 30; ++waited) game->Do("wait 1");
        game->Do("wait 1");
        return game;
    }

    /// The other device logs in, which leaves only it able to save, and goes.
    void LogInElsewhere() {
        copy_file(first.Path() / "guest-id", second.Path() / "guest-id",
                  std::filesystem::copy_options::overwrite_existing);
        LogIn(second)->Quit();
    }

    static PlayerData SavedOn(const TempFolder& device) {
        return DecodeSave(ReadFile(device.Path() / "Data.txt").value_or("")).value_or(PlayerData{});
    }

    /// Runs the first `done` commands, and kills the game before or within the next one.
    void KillAfter(DriverProcess& game, const std::vector<std::string>& commands, int done) {
        done = std::min(done, static_cast<int>(commands.size()));
        for (int command = 0; command < done; ++command) game.Do(commands[command]);
        // Half of the kills come between two commands, the others within one.
        if (done < static_cast<int>(commands.size()) && random.Range(0, 2) == 1) {
            game.Send(commands[done]);
            usleep(random.Range(0, kMostMicrosecondsIntoACommand));
        }
        game.Kill();
    }

    /// Starts the first device again and kills it at some moment of its login and merge, a few times.
    void KillWhileLoggingIn() {
        for (int kills = random.Range(0, 3); kills > 0; --kills) {
            const auto frames = ThenFrames({}, 120);
            KillAfter(*Open(first), frames, random.Range(0, static_cast<int>(frames.size())));
        }
    }

    /// Starts the first device once more, claims whatever is offered, and gives its coins.
    int64_t CoinsAfterAnOrderlyStart() {
        auto game = LogIn(first);
        if (game->Shown("UILastReward")) {
            game->Do("tap UILastReward/bg/Btn/btnClaim");
            game->Do("wait 1");
            game->Do("tap UIReceiveRewards");
            game->Do("wait 1");
        }
        const int64_t coins = game->Do("record")["record"]["coin"];
        game->Quit();
        return coins;
    }

    /// Buys the starter bundle and is killed after `moment` commands of it. Tells whether the grant reached the save.
    bool KillWhileBuying(int moment) {
        const int64_t before = SavedOn(first).coin;
        auto game = LogIn(first);
        LogInElsewhere();
        game->Do("tap UIMain/bgNavigation/Navigationbox/toggleShop");
        game->Do("wait 0.5");
        game->Do("tap " + std::string(kBundle));
        game->Do("wait 0.5");
        KillAfter(*game, ThenFrames({"press SdkOverlay/btnOk", "release"}, 10), moment);
        const int64_t after = SavedOn(first).coin;
        EXPECT_THAT(after - before, testing::AnyOf(0, kBundleCoins)) << "in the local save";
        return after - before == kBundleCoins;
    }

    /// Places the player first on this week's board, moves to the next week, and kills the game after `moment` commands
    /// of its prize claim.
    void KillWhileClaiming(int moment) {
        SQLite::Database database((serverData.Path() / "server/server.db").string(), SQLite::OPEN_READWRITE, 5000);
        database.exec(fmt::format(
            "INSERT OR IGNORE INTO scores (player, kind, period_end, score, time, country, continent, ext1, ext2, "
            "icon, iconk) SELECT id, {}, {}, 100, 0, '', '', '', '', 1, 0 FROM players",
            kPkBoard, OrbenoFW::Calendar::WeekEnd(serverClock)));
        serverClock += kWeek;

        const int64_t before = SavedOn(first).coin;
        auto game = LogIn(first);
        ASSERT_TRUE(game->Shown("UILastReward"));
        LogInElsewhere();
        std::vector<std::string> claim = ThenFrames({"press UILastReward/bg/Btn/btnClaim", "release"}, 10);
        claim.insert(claim.end(), {"press UIReceiveRewards", "release"});
        KillAfter(*game, ThenFrames(claim, 5), moment);
        claimedBeforeTheKill += SavedOn(first).coin - before == kFirstPlacePrize;
    }

    TempFolder serverData, first, second, third;
    std::atomic<int64_t> serverClock = kTestClock;
    std::optional<backend::LocalServer> server;
    RandomSource random{18};
    int claimedBeforeTheKill = 0;
};

TEST_F(KillDuringGrantsTest, EachPaymentAndEachPrizeIsThereOnceAfterAnyKill) {
    {
        auto game = LogIn(first);
        game->Do("set isFinishGuide true");
        game->Do(fmt::format("set curLevel {}", kLevel));
        game->Do("set coin 100");
        game->Quit();
    }
    int64_t expected = CoinsAfterAnOrderlyStart();
    ASSERT_EQ(expected, 100);
    int purchases = 0, paid = 0, prizes = 0;
    for (int round = 1; round <= Soak(8, 40) && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Each kind of kill moves one command later each time.
        const int moment = (round - 1) / 2;
        if (round % 2 == 1) {
            ASSERT_NO_FATAL_FAILURE(KillWhileClaiming(moment));
            expected += kFirstPlacePrize;
            ++prizes;
        } else {
            const bool granted = KillWhileBuying(moment);
            expected += granted ? kBundleCoins : 0;
            paid += granted;
            ++purchases;
        }
        KillWhileLoggingIn();
        EXPECT_EQ(CoinsAfterAnOrderlyStart(), expected);
        EXPECT_EQ(CoinsAfterAnOrderlyStart(), expected) << "at the start after";
    }

    copy_file(first.Path() / "guest-id", third.Path() / "guest-id");
    auto elsewhere = LogIn(third);
    EXPECT_EQ(elsewhere->Do("record")["record"]["coin"], expected) << "on the server";
    fmt::print("granted before the kill: {} of {} purchases, {} of {} prizes\n", paid, purchases, claimedBeforeTheKill,
               prizes);
}

}  // namespace
}  // namespace tilewyrm
