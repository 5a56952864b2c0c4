#pragma once

#include "Measure.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace tilewyrm {

/// The whole game in this process, at the hub, for a player who has logged in and finished the tutorial.
class BenchGame {
public:
    static constexpr char kStartButton[] = "UILevelEntry/BG/Bottom/btnStart";

    BenchGame(const std::filesystem::path& dataFolder, int level, Pixels window = kBenchWindow,
              int64_t clock = kTestClock);

    /// The last level whose board has 144 tiles. It needs no running game.
    static int LevelWithAFullBoard();
    /// The last level whose win gives a chest.
    static int LevelWithAChest();

    void Wait(double seconds);
    /// Runs frames until the node can be tapped, taps it, and lets what it opens settle.
    void Tap(const std::string& path);
    bool Shown(const std::string& path);

    /// From the hub to the level's board.
    void EnterLevel();
    /// From the won screen back to the hub.
    void LeaveWonLevel();
    /// From the hub through the matching to the battle's first frame.
    void EnterBattle();
    /// Runs the battle until its result shows.
    void FightToTheEnd();
    /// From the battle's result back to the hub.
    void LeaveBattle();

    Driver driver;

private:
    void WaitUntil(const std::string& what, const std::function<bool()>& isThere);
};

}  // namespace tilewyrm
