// Each board operation against one full frame of the same 144-tile board. "frames" must stay below 1.
#include <benchmark/benchmark.h>

#include <ctime>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/graphics/Renderer.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/LevelFile.h"
#include "levels/screens/UILevel.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

constexpr size_t kFullBoard = 144;
constexpr int kRestFrames = 30;
constexpr int kRounds = 30;

/// Processor time, which other programs on the machine do not disturb.
template <class Work>
double SecondsOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

int LevelWithAFullBoard() {
    for (int level = kLastLevelFile; level > 0; --level) {
        if (LoadLevel(level, Random::Source()).data.lstCD.size() == kFullBoard) return level;
    }
    throw Error("no level has {} tiles", kFullBoard);
}

void Board(benchmark::State& state, void (*operation)(UILevel&)) {
    const TempFolder data;
    Driver driver({.dataFolder = data.Path()});
    driver.RunFrames(1);
    Player().curLevel = LevelWithAFullBoard();
    Player().tipsPropCount = Player().refshPropCount = kRounds;
    auto& ui = UIController::Instance();
    ui.LoadPanel(UIPanelType::UILevel, UIType::Main);
    ui.ActivePanel(UIPanelType::UIMain, false);
    UILevel& screen = *ui.GetUI<UILevel>(UIPanelType::UILevel);

    double drawing = 0;
    double operating = 0;
    for ([[maybe_unused]] auto round : state) {
        screen.Init();
        driver.RunFrames(kRestFrames);
        driver.Picture().Draw();  // rasterises the faces of this deal
        driver.Picture().GetRenderer().Forget();
        drawing += SecondsOf([&] { driver.Picture().Draw(); });

        const double seconds = SecondsOf([&] { operation(screen); });
        operating += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = operating / drawing;
    if (operating >= drawing) state.SkipWithError("costs more than drawing a frame");
}

void AsRatio(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMicrosecond);
}

void TapTopTile(UILevel&) {
    LevelCtroller::Instance().BoardTiles().back()->UseSelctEvenet();
}

BENCHMARK_CAPTURE(Board, build, [](UILevel& screen) { screen.Init(); })->Apply(AsRatio);
BENCHMARK_CAPTURE(Board, tap, TapTopTile)->Apply(AsRatio);
BENCHMARK_CAPTURE(Board, hint, [](UILevel& screen) { screen.UseTips(); })->Apply(AsRatio);
BENCHMARK_CAPTURE(Board, shuffle, [](UILevel& screen) { screen.UseReset(); })->Apply(AsRatio);

}  // namespace
}  // namespace tilewyrm
