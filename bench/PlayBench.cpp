// The whole game in play: how long its slow frames take, and whether its memory grows.

#include <chrono>

#include "BenchGame.h"
#include "Measure.h"
#include "Program.h"
#include "engine/core/Heap.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

constexpr int kTakes = 5;
constexpr int kYardstickDraws = 60;
/// A quick player's pace.
constexpr double kSecondsBetweenTaps = 0.25;

/// Does something between every two frames of the driver, for as long as it lives.
class BetweenFrames {
public:
    explicit BetweenFrames(Action action) : connection(Engine::Current().transfers.Connect(std::move(action))) {}
    ~BetweenFrames() { Engine::Current().transfers.Disconnect(connection); }

private:
    Signal<>::Connection connection;
};

/// The seconds of each frame of some play, with its input and its drawing.
std::vector<double> TimeFrames(BenchGame& game, const Action& play) {
    using Clock = std::chrono::steady_clock;
    game.driver.Picture().Draw();
    std::vector<double> seconds;
    auto lap = Clock::now();
    const BetweenFrames timing([&] {
        game.driver.Picture().Draw();
        const auto start = std::exchange(lap, Clock::now());
        seconds.push_back(std::chrono::duration<double>(lap - start).count());
    });
    play();
    return seconds;
}

/// From the first tap to the last.
std::vector<double> FramesOfAFullBoard(BenchGame& game) {
    game.EnterLevel();
    const std::vector<int> slots = LevelPlayer::WinningTaps();
    return TimeFrames(game, [&] {
        for (const int slot : slots) {
            LevelPlayer::TapTile(game.driver, slot);
            game.Wait(kSecondsBetweenTaps);
        }
    });
}

std::vector<double> FramesOfABattle(BenchGame& game) {
    game.EnterBattle();
    return TimeFrames(game, [&] { game.FightToTheEnd(); });
}

void KeepQuickest(std::vector<double>& quickest, const std::vector<double>& take) {
    if (quickest.empty()) quickest = take;
    if (quickest.size() != take.size()) throw Error("the takes differ");
    std::ranges::transform(quickest, take, quickest.begin(), std::ranges::min);
}

/// Every take is a fresh game that plays the same frames. Each frame counts with its quickest take, and so does each
/// draw of the yardstick: that leaves out what other programs did to the machine, and nothing that the game does.
/// In a larger window the bar grows with the pixels.
void SlowFrames(benchmark::State& state, std::vector<double> (*play)(BenchGame&), int windowScale) {
    const int level = BenchGame::LevelWithAFullBoard();
    BareQuads yardstick;
    std::vector<double> frames, bare, draws(kYardstickDraws);
    for (auto _ : state) {
        const TempFolder data;
        BenchGame game(data.Path(), level, kBenchWindow * windowScale);
        KeepQuickest(frames, play(game));
        std::ranges::generate(draws, [&] { return Seconds([&] { yardstick.Draw(); }); });
        KeepQuickest(bare, draws);
    }
    ReportTimes(state, Percentile(frames, 99), Percentile(bare, 50), 3 * windowScale * windowScale);
    state.counters["worst_ms"] = 1000 * std::ranges::max(frames);
}

void InTakes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kTakes)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SlowFrames, board, FramesOfAFullBoard, 1)->Apply(InTakes);
BENCHMARK_CAPTURE(SlowFrames, battle, FramesOfABattle, 1)->Apply(InTakes);
BENCHMARK_CAPTURE(SlowFrames, board_1080x1920, FramesOfAFullBoard, 2)->Apply(InTakes);
BENCHMARK_CAPTURE(SlowFrames, battle_1080x1920, FramesOfABattle, 2)->Apply(InTakes);

/// Resident memory after 200 levels and 50 battles, against that after the first 20 levels.
void MemoryAfterLongPlay(benchmark::State& state) {
    constexpr int kFirstLevel = 3, kEarlyLevels = 20, kLevels = 200, kBattles = 50;
    // Twice a second shows every picture that stays, in a fraction of the time.
    constexpr int kFramesToAPicture = 30;
    Heap::ReleaseFreePages();  // What other benchmarks have freed would hide growth.
    const TempFolder data;
    BenchGame game(data.Path(), kFirstLevel);
    const BetweenFrames drawing([&] {
        if (Engine::Current().FrameCount() % kFramesToAPicture == 0) game.driver.Picture().Draw();
    });
    const auto winLevels = [&](int count) {
        for (int level = 0; level < count; ++level) {
            game.EnterLevel();
            LevelPlayer::Win(game.driver);
            game.LeaveWonLevel();
        }
    };

    for (auto _ : state) {
        winLevels(kEarlyLevels);
        const double early = state.counters["early_MiB"] = ResidentMebibytes();
        winLevels(kLevels - kEarlyLevels);
        for (int battle = 0; battle < kBattles; ++battle) {
            game.EnterBattle();
            game.FightToTheEnd();
            game.LeaveBattle();
        }
        Report(state, "ratio", ResidentMebibytes() / early, 1.1);
    }
}
BENCHMARK(MemoryAfterLongPlay)->Apply(Once);

}  // namespace
}  // namespace tilewyrm
