#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "levels/won/UIWinAndBox.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

// What a won level or battle has earned must stand in the local save, and in the record after any number of starts,
// exactly once, from the moment its result screen shows: the next level or the spent battle never without its pay.
// Only an extra whose ad the player has not seen yet may be missing.

/// The record as each game begins. Level 6 pays a chest of three shuffle props, and leaving its won screen shows an ad.
constexpr int kLevel = 6;
constexpr int kArenaLevel = 3;
constexpr int64_t kCoins = 100;
constexpr int64_t kRations = 10;
constexpr int kShuffles = 2;
constexpr int64_t kPkScore = 7;
constexpr int kBattlesLeft = 5;
constexpr int64_t kBattlesFought = 3;

/// Far more than any of the moments below takes, in game time.
constexpr int kMostFrames = 60 * 30;
/// A kill comes up to this long after the moment, while the game runs on, several frames a millisecond.
constexpr int kMostJitterMicroseconds = 3000;
/// Long enough for the last triple to vanish.
constexpr int kMostRacingMicroseconds = 20000;

const std::string kOverlayOk = "SdkOverlay/btnOk";

/// A level, a battle of the arena, or the battle that ends the tutorial.
enum class Road { Level, Arena, Tutorial };
enum class Ending { Kill, Quit };

class ResultScreenKillTest;

/// A moment of a result screen, the way to reach it once the screen shows, and the coins earned by then. A moment that
/// races the result comes with the last tap, and the game may end before or after the result is settled.
struct Moment {
    const char* name;
    Road road;
    void (*reach)(ResultScreenKillTest&);
    int64_t coins;
    bool racesTheResult = false;
};

class ResultScreenKillTest : public GameTest {
public:
    void WaitForScreen(const std::string& path) {
        for (int frame = 0; !Shown(path); ++frame) {
            if (frame > kMostFrames) throw Error("{} did not show", path);
            driver->RunFrames(1);
        }
    }

    void OpenChest() {
        WaitFor("UIWinAndBox/boxbg");
        Wait(2);
        Tap("UIWinAndBox/boxbg");
        Wait(1);
    }

    void ShowTripleAd() {
        Wait(1);
        UIController::Instance().GetUI<UIWinAndBox>(UIPanelType::UIWinAndBox)->UseAsd();
        WaitFor(kOverlayOk);
    }

    using GameTest::Tap;
    using GameTest::Wait;
    using GameTest::WaitFor;

protected:
    void LogIn() {
        for (int frame = 0; !GameManager::instance().isStar; ++frame) {
            if (frame > kMostFrames) throw Error("the login did not finish");
            driver->RunFrames(1);
        }
    }

    /// A player whose record and cloud copy are as above, on the way to a result screen.
    void Prepare(Road road) {
        Start();
        LogIn();
        const int level = road == Road::Level ? kLevel : road == Road::Arena ? kArenaLevel : 1;
        for (const auto& [field, value] : {std::pair<const char*, int64_t>{"isFinishGuide", road != Road::Tutorial},
                                           {"isAppReviewed", 1},
                                           {"curLevel", level},
                                           {"coin", kCoins},
                                           {"rations", kRations},
                                           {"refshPropCount", kShuffles},
                                           {"pkScore", kPkScore},
                                           {"PKCount", kBattlesLeft},
                                           {"battleCount", kBattlesFought}}) {
            const bool flag = std::string_view(field).starts_with("is");
            Do(fmt::format("set {} {}", field, flag ? (value ? "true" : "false") : std::to_string(value)));
        }
        GameManager::instance().SavaData();
        Wait(1);
    }

    /// Wins a level or a battle by real taps, and stops in the frame that shows its result screen, or at the last tap.
    void ShowResult(Road road, bool waitForIt) {
        if (road == Road::Level) {
            Tap("UILevelEntry/BG/Bottom/btnStart");
            for (const int slot : LevelPlayer::WinningTaps()) LevelPlayer::TapTile(*driver, slot);
            if (waitForIt) WaitForScreen("UIWinAndBox");
        } else if (road == Road::Tutorial) {
            Tap("UILevelEntry/BG/Bottom/btnFeed");
            WaitFor("UILevelEntry/BG/Bottom/btnFight");
            Tap("UILevelEntry/BG/Bottom/btnFight");
            WaitForScreen("UIBattleVictory");
        } else {
            OpenTab("Dragon");
            Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
            Tap("UIBattleTips/BG/btnYes");
            WaitForScreen("UIBattleVictory");
        }
    }

    /// Plays to the moment in another process, says so through the pipe with its clock, and ends there.
    [[noreturn]] void PlayTo(const Moment& moment, Ending ending, int pipe) try {
        Prepare(moment.road);
        ShowResult(moment.road, !moment.racesTheResult);
        moment.reach(*this);
        const int64_t clock = static_cast<int64_t>(Device::UnixTime());
        if (write(pipe, &clock, sizeof clock) < 0) _exit(1);
        if (ending == Ending::Quit) {
            driver.reset();
            _exit(0);
        }
        for (;;) driver->RunFrames(1);
    } catch (const std::exception& error) {
        fmt::print(stderr, "the game stopped short of {}: {}\n", moment.name, error.what());
        _exit(1);
    }

    /// Ends a game at the moment, and gives the game clock there.
    int64_t EndAt(const Moment& moment, Ending ending) {
        int ends[2];
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0) throw Error("cannot start a process");
        if (child == 0) PlayTo(moment, ending, ends[1]);
        close(ends[1]);

        int64_t clock = 0;
        const bool reached = read(ends[0], &clock, sizeof clock) == sizeof clock;
        if (reached && ending == Ending::Kill) {
            const int most = moment.racesTheResult ? kMostRacingMicroseconds : kMostJitterMicroseconds;
            usleep(static_cast<useconds_t>(jitter.Range(0, most)));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(ends[0]);
        EXPECT_TRUE(reached) << "the game ended before the moment";
        if (ending == Ending::Kill) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the quit failed";
        }
        return clock;
    }

    /// Gives how many wins the record holds, 0 or 1, each with all of its pay. A login takes the cloud copy of equal
    /// level, which lacks the battle and its pay together when the game ended before the upload that followed the
    /// result; so a battle may be undone after a start, but never paid without being spent, or spent without its pay.
    /// The tutorial's battle is spent by nothing, and finishes the tutorial, which no cloud copy undoes.
    int64_t ExpectPaidOnce(const PlayerData& record, const Moment& moment, bool started) {
        const bool level = moment.road == Road::Level;
        const int64_t won = level                           ? record.curLevel - kLevel
                            : moment.road == Road::Tutorial ? int64_t{record.isFinishGuide}
                                                            : record.battleCount - kBattlesFought;
        if (moment.racesTheResult || (started && moment.road == Road::Arena)) {
            EXPECT_THAT(won, testing::AnyOf(0, 1));
        } else {
            EXPECT_EQ(won, 1);
        }
        EXPECT_EQ(record.coin, kCoins + won * moment.coins);
        if (level) {
            EXPECT_EQ(record.rations, kRations + won);
            EXPECT_EQ(record.refshPropCount, kShuffles + won * 3);
        } else {
            EXPECT_EQ(record.PKCount, kBattlesLeft - (moment.road == Road::Arena ? won : 0));
            EXPECT_EQ(record.pkScore, kPkScore + won * moment.coins / 2);
        }
        return won;
    }

    void ClearData() const {
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) remove_all(entry.path());
    }

    RandomSource jitter{18};
};

const Moment kMoments[] = {
    {"the last triple vanishes", Road::Level, [](ResultScreenKillTest&) {}, 20, true},
    {"the won screen has just opened", Road::Level, [](ResultScreenKillTest&) {}, 20},
    {"the fixed reward fades in", Road::Level, [](ResultScreenKillTest& test) { test.Wait(0.5); }, 20},
    {"the bar fills", Road::Level, [](ResultScreenKillTest& test) { test.Wait(2); }, 20},
    {"the chest opens", Road::Level, [](ResultScreenKillTest& test) { test.Wait(2.5); }, 20},
    {"the chest's prize waits for a tap", Road::Level,
     [](ResultScreenKillTest& test) {
         test.WaitFor("UIWinAndBox/boxbg");
         test.Wait(2);
     },
     20},
    {"the buttons show", Road::Level, [](ResultScreenKillTest& test) { test.OpenChest(); }, 20},
    {"the ad on the way home", Road::Level,
     [](ResultScreenKillTest& test) {
         test.OpenChest();
         test.Tap("UIWinAndBox/Empty/btnHome");
         test.WaitFor(kOverlayOk);
     },
     20},
    {"the next level has begun", Road::Level,
     [](ResultScreenKillTest& test) {
         test.OpenChest();
         test.Tap("UIWinAndBox/Empty/btnContinue");
         test.WaitFor(kOverlayOk);
         test.Tap(kOverlayOk);
         test.Wait(1);
     },
     20},
    {"the triple-reward ad", Road::Level, [](ResultScreenKillTest& test) { test.ShowTripleAd(); }, 20},
    {"the triple-reward ad has been seen", Road::Level,
     [](ResultScreenKillTest& test) {
         test.ShowTripleAd();
         test.Tap(kOverlayOk);
         test.Wait(1);
     },
     20 + 30},
    {"the victory has just shown", Road::Arena, [](ResultScreenKillTest&) {}, 40},
    {"Claim's ad", Road::Arena,
     [](ResultScreenKillTest& test) {
         test.Wait(0.4);
         test.Tap("UIBattleVictory/BG/btnClaim");
         test.WaitFor(kOverlayOk);
     },
     40},
    {"Claim's ad has been seen", Road::Arena,
     [](ResultScreenKillTest& test) {
         test.Wait(0.4);
         test.Tap("UIBattleVictory/BG/btnClaim");
         test.WaitFor(kOverlayOk);
         test.Tap(kOverlayOk);
         test.Wait(1);
     },
     3 * 40},
    {"the tutorial's victory has just shown", Road::Tutorial, [](ResultScreenKillTest&) {}, 40},
    {"the tutorial's victory has been taken", Road::Tutorial,
     [](ResultScreenKillTest& test) {
         test.Wait(0.4);
         test.Tap("UIBattleVictory/BG/btnOK");
     },
     40},
    {"No thanks' ad", Road::Arena,
     [](ResultScreenKillTest& test) {
         test.Wait(0.4);
         test.Tap("UIBattleVictory/BG/txtNoThanks");
         test.WaitFor(kOverlayOk);
     },
     40},
};

TEST_F(ResultScreenKillTest, EachWinIsPaidOnceHoweverTheGameEndsAndHoweverOftenItStarts) {
    int ends = 0, unsettled = 0, undone = 0;
    for (const Moment& moment : kMoments) {
        for (const Ending ending : {Ending::Kill, Ending::Quit}) {
            for (int round = 0; round < Soak(1, 10) && (round == 0 || !HasFailure()); ++round) {
                SCOPED_TRACE(fmt::format("{} at {}", ending == Ending::Kill ? "a kill" : "a quit", moment.name));
                ClearData();
                const int64_t clock = EndAt(moment, ending);
                ++ends;
                int64_t saved = 0;
                {
                    SCOPED_TRACE("in the local save");
                    saved = ExpectPaidOnce(Saved(), moment, false);
                }
                unsettled += saved == 0;
                options.clock = clock + 60;
                for (int start = 1; start <= 2; ++start) {
                    SCOPED_TRACE(fmt::format("at start {} after it", start));
                    Launch();
                    LogIn();
                    const int64_t won = ExpectPaidOnce(Player(), moment, true);
                    if (start == 1) undone += static_cast<int>(saved - won);
                    Quit();
                }
            }
        }
    }
    fmt::print("games ended: {}, before the win was saved: {}; wins saved that the next login undid: {}\n", ends,
               unsettled, undone);
}

}  // namespace
}  // namespace tilewyrm
