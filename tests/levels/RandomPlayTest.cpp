/*
 * Plays whole levels with a seeded stream of random actions and checks the board after each one.
 * Act picks the action, while the test loop watches the level number, the lost dialog and the
 * count of vanished tiles until no tiles are left. The level's end must then have been reported
 * once, as a win or as a failure, with the matching screens open.
 */
#include "engine/core/Random.h"
#include "framework/panels/UIController.h"
#include "levels/BoardTest.h"
#include "levels/screens/UILevel.h"

namespace tilewyrm {
namespace {

/// Plays a level to its end with a seeded mix of taps, props and frames of any length.
class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
protected:
    void Act() {
        // The screen and the tiles are looked up afresh for each action, since the one before may
        // have changed them.
        UILevel& screen = *UIController::Instance().GetUI<UILevel>(UIPanelType::UILevel);
        const std::vector<LevelCube*> tiles = Level().Tiles();
        // Needs at least one tile, which the loop below makes sure of before it calls Act. The
        // upper bound of an integer Range is exclusive.
        LevelCube& anyTile = *tiles[random.Range(0, static_cast<int>(tiles.size()))];
        // Calls that go round the pointer and the buttons' locks stand for whatever could slip through in one frame.
        switch (random.Range(0, 16)) {
            case 0: return screen.UseBackOff(true);
            case 1: return screen.UseTips();
            case 2: return screen.UseReset();
            case 3: return anyTile.UseSelctEvenet();
            case 4: Try(fmt::format("tile {}", anyTile.SlotId())); return;
            case 5: Try(fmt::format("point {} {}", random.Range(0.f, 1.f), random.Range(0.2f, 0.9f))); return;
            case 6: Try(fmt::format("tap {}", std::array{kUndo, kHint, kShuffle}[random.Range(0, 3)])); return;
            // One long frame, unlike the Wait below, so that timers and animations have to cope
            // with up to 2 seconds at once.
            case 7: return Engine::Current().Step(random.Range(0.1f, 2.f));
            case 8: return Wait(random.Range(0.f, 0.4f));
            case 9: return Rest();
            // The draws 10 to 15 land here, so 6 in 16 actions are sensible moves that carry the
            // level forward.
            default: return TapAFreeTile();
        }
    }

    void TapAFreeTile() {
        const std::vector<int> free = SlotsThatAre("free");
        if (!free.empty()) Try(fmt::format("tile {}", free[random.Range(0, static_cast<int>(free.size()))]));
    }

    void Rest() {
        // Six frames of half a second give 3 seconds for movements to finish before the tiles are
        // checked.
        for (int i = 0; i < 6; ++i) Engine::Current().Step(0.5f);
        ExpectTilesAtRest();
    }

    static std::string LevelEvent(int level, const std::string& kind) {
        return fmt::format("Event LEVEL {} {}", level, kind);
    }

    // The level number is also the seed, so a failing run can be repeated with the same choices.
    RandomSource random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlay, KeepsTheBoardSoundAndEndsTheLevelOnce) {
    const int level = GetParam();
    options.seed = level;
    EnterLevel(level);
    // Stocked so high that neither props nor coins run out within the 5000 steps.
    Player().backPropCount = Player().tipsPropCount = Player().refshPropCount = Player().coin = 100'000;
    const size_t dealt = Level().Tiles().size();

    size_t vanished = 0;
    for (int step = 0; !Level().Tiles().empty(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_LT(step, 5000);
        ASSERT_EQ(Player().curLevel, level);
        ASSERT_EQ(Shown("UILose"), !Level().IsInPlay());
        // In about half of the steps a lost game is continued; in the others Act goes on behind
        // the dialog.
        if (!Level().IsInPlay() && random.Range(0, 2) == 0) Try(fmt::format("tap {}", kPlayOn));
        // The tap may have ended the level, and Act would then index an empty list.
        if (Level().Tiles().empty()) break;

        // A fatal failure inside a helper returns from that helper alone, so it is passed on here
        // to stop the test.
        ASSERT_NO_FATAL_FAILURE(Act());
        if (Level().Tiles().empty()) break;
        ASSERT_NO_FATAL_FAILURE(ExpectSoundBoard());
        // Tiles that are neither on the board nor in the tray have vanished: 30 dealt, 21 on the
        // board and 6 in the tray make 3. An undo moves a tile between the two, so it must not
        // lower this number.
        const size_t gone = dealt - Level().BoardTiles().size() - TraySlots().size();
        ASSERT_GE(gone, vanished) << "a vanished tile came back";
        vanished = gone;
    }
    // A stray tap on the lost dialog may give the level up; that too ends it, and once.
    Wait(1);
    const bool won = Player().curLevel == level + 1;
    const std::vector<std::string> calls = SdkCalls();
    const auto reported = [&](const std::string& kind) { return std::ranges::count(calls, LevelEvent(level, kind)); };
    EXPECT_EQ(reported("PASS"), won ? 1 : 0);
    EXPECT_EQ(reported("FAIL"), won ? 0 : 1);
    if (won) {
        EXPECT_EQ(Screens().back(), "UIWinAndBox");
    } else {
        EXPECT_EQ(Player().curLevel, level);
        EXPECT_THAT(Screens(), testing::ElementsAre("UIMain", "UILevelEntry"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::Values(6, 14, 24, 55, 61, 130, 237, 425, 1000));

}  // namespace
}  // namespace tilewyrm
