/*
 * Plays the game through the driver's text commands and frame steps, so benchmarks move between
 * hub, board and battle in game time instead of wall time. Tapping and the longer waits share one
 * loop, which asks a condition and runs a frame when it fails. The journeys depend on their order:
 * a level is left once it is won, a battle once its result shows. Both ways out end on the level
 * tab, where the next level is entered.
 */
#include "BenchGame.h"

#include "engine/core/Json.h"
#include "framework/record/DataManager.h"
#include "framework/rules/Lives.h"
#include "levels/rules/LevelFile.h"
#include "levels/rules/levelawards.h"

namespace tilewyrm {
namespace {

constexpr size_t kFullBoard = 144;
constexpr double kLoginSeconds = 7;
constexpr double kAnimationSeconds = 0.5;
constexpr int kPatienceFrames = 60 * 60;
constexpr char kTabs[] = "UIMain/bgNavigation/Navigationbox/";

}  // namespace

BenchGame::BenchGame(const std::filesystem::path& dataFolder, int level, Pixels window, int64_t clock)
    : driver({.dataFolder = dataFolder, .size = window, .locale = "en-US", .clock = clock}) {
    Wait(kLoginSeconds);
    Player().isFinishGuide = Player().isAppReviewed = true;
    driver.Run(fmt::format("set curLevel {}", level));
    Wait(kAnimationSeconds);
}

int BenchGame::LevelWithAFullBoard() {
    const BareEngine bare;
    for (int level = kLastLevelFile; level > 0; --level) {
        if (LoadLevel(level, Random::Source()).data.lstCD.size() == kFullBoard) return level;
    }
    throw Error("no level has {} tiles", kFullBoard);
}

int BenchGame::LevelWithAChest() {
    for (int level = kLastLevelFile; level > 0; --level) {
        if (ChestOfLevel(level)) return level;
    }
    throw Error("no level gives a chest");
}

void BenchGame::Wait(double seconds) {
    // Rounds because kBenchFrame is a float slightly above 1/60: 7 seconds come to about 419.99998
    // frames, which truncation would turn into 419 instead of 420.
    driver.RunFrames(std::lround(seconds / kBenchFrame));
}

void BenchGame::WaitUntil(const std::string& what, const std::function<bool()>& isThere) {
    // The condition is asked before the first frame, so one that already holds costs no time. One
    // that stays false throws after 3600 frames of this loop, a minute of play.
    for (int frame = 0; !isThere(); ++frame) {
        if (frame == kPatienceFrames) throw Error("no {} among {}", what, JsonText(driver.Run("screens")));
        driver.RunFrames(1);
    }
}

void BenchGame::Tap(const std::string& path) {
    WaitUntil(path, [&] {
        if (Shown("SdkOverlay/btnOk")) driver.Run("tap SdkOverlay/btnOk");
        return driver.Run("tap " + path)["ok"].get<bool>();
    });
    Wait(kAnimationSeconds);
}

bool BenchGame::Shown(const std::string& path) {
    return driver.Run("node " + path).value("shown", false);
}

void BenchGame::EnterLevel() {
    Player().physical = kMaxLives;
    Tap(kStartButton);
}

void BenchGame::LeaveWonLevel() {
    // The condition itself does the work: a round tries all three taps, ignores those that fail,
    // and runs 30 frames. With the loop's own frame that makes 31 a round, so patience here is far
    // longer than a minute.
    WaitUntil("way home", [&] {
        for (const char* path : {"SdkOverlay/btnOk", "UIWinAndBox/boxbg", "UIWinAndBox/Empty/btnHome"}) {
            driver.Run(fmt::format("tap {}", path));
        }
        Wait(kAnimationSeconds);
        return Shown("UIMain");
    });
    Tap(std::string(kTabs) + "toggleLevel");
}

void BenchGame::EnterBattle() {
    Player().PKCount = 1;
    Tap(std::string(kTabs) + "toggleDragon");
    Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
    Tap("UIBattleTips/BG/btnYes");
    WaitUntil("battle", [&] { return Shown("UIBattle"); });
}

void BenchGame::FightToTheEnd() {
    WaitUntil("result", [&] { return Shown("UIBattleVictory") || Shown("UIBattleFailde"); });
}

void BenchGame::LeaveBattle() {
    Wait(kAnimationSeconds);
    Tap(Shown("UIBattleVictory") ? "UIBattleVictory/BG/txtNoThanks" : "UIBattleFailde/BG/txtNoThanks");
    Tap(std::string(kTabs) + "toggleLevel");
}

}  // namespace tilewyrm
