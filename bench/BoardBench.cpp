// Each operation on a 144-tile board, against drawing one whole frame of that board.

#include "BenchGame.h"
#include "Measure.h"
#include "engine/graphics/Renderer.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "levels/board/LevelCtroller.h"
#include "levels/screens/UILevel.h"

namespace tilewyrm {
namespace {

constexpr double kRestSeconds = 0.5;
constexpr int kRounds = 30;

void Board(benchmark::State& state, void (*operation)(UILevel&)) {
    const TempFolder data;
    BenchGame game(data.Path(), BenchGame::LevelWithAFullBoard());
    // One for each round, so that hints and shuffles last through all 30.
    Player().tipsPropCount = Player().refshPropCount = kRounds;
    game.EnterLevel();
    UILevel& screen = *UIController::Instance().GetUI<UILevel>(UIPanelType::UILevel);
    Offscreen& picture = game.driver.Picture();

    std::vector<double> drawing, operating;
    for (auto _ : state) {
        // A fresh deal each round, or the taps of earlier rounds would change the board being
        // measured. For build the operation is a second Init, and only that one is timed.
        screen.Init();
        game.Wait(kRestSeconds);
        picture.Draw();  // rasterises the faces of this deal
        // Makes the next draw a whole frame. Without it a still board would leave little to draw,
        // and the yardstick would shrink.
        picture.GetRenderer().Forget();
        drawing.push_back(Seconds([&] { picture.Draw(); }));
        operating.push_back(Seconds([&] { operation(screen); }));
        // Comes to exactly one frame, in which the operation must change some pixels to pass the
        // check below.
        game.Wait(kBenchFrame);
        if (picture.Draw() == 0) throw Error("the operation did nothing");
    }
    ReportTimes(state, Percentile(operating, 50), Percentile(drawing, 50), 1);
}

void InRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kRounds)->Unit(benchmark::kMillisecond);
}

void TapTopTile(UILevel&) {
    // Calls the tile's handler directly, so the time leaves out finding the tile under a finger.
    LevelCtroller::Instance().BoardTiles().back()->UseSelctEvenet();
}

BENCHMARK_CAPTURE(Board, build, [](UILevel& screen) { screen.Init(); })->Apply(InRounds);
BENCHMARK_CAPTURE(Board, tap, TapTopTile)->Apply(InRounds);
BENCHMARK_CAPTURE(Board, hint, [](UILevel& screen) { screen.UseTips(); })->Apply(InRounds);
BENCHMARK_CAPTURE(Board, shuffle, [](UILevel& screen) { screen.UseReset(); })->Apply(InRounds);

}  // namespace
}  // namespace tilewyrm
