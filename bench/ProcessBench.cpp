// The real program in a real window, watched from outside.

#include <ctime>
#include <thread>

#include "BenchGame.h"
#include "Measure.h"
#include "VirtualDisplay.h"
#include "engine/core/Files.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/Lives.h"

namespace tilewyrm {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 21;
/// Long enough for the login to end and every opening animation with it.
constexpr auto kSettling = 7s;
constexpr std::chrono::duration<double> kResting = 8s;

/// The data folder of a player who has played before, and whose next level has a full board.
struct ReturningPlayer {
    ReturningPlayer() {
        const BenchGame game(data.Path(), BenchGame::LevelWithAFullBoard(), kBenchWindow, std::time(nullptr) - 60);
        const Vec2 centre = game.driver.Resolve(BenchGame::kStartButton).WorldRect().Centre();
        startButton = Screen::Instance().WorldToWindow().Apply(centre);
    }

    int SavedLives() const { return DecodeSave(ReadFile(data.Path() / "Data.txt").value()).value().physical; }

    TempFolder data;
    Pixels startButton;
};

std::vector<std::string> GameOn(const TempFolder& data) {
    return {Program::Built("tilewyrm"), "--data", data.Path(), "--locale", "en-US"};
}

double SecondsToFirstPicture(const VirtualDisplay& display, const std::vector<std::string>& command) {
    display.AwaitBlank();
    std::optional<Program> program;
    return Seconds([&] {
        program.emplace(command);
        display.AwaitPicture();
    });
}

/// Medians of starts in turns. A new player's start also makes the save file and the server's database.
void StartToFirstPicture(benchmark::State& state, bool isNewPlayer) {
    const ReturningPlayer player;
    const VirtualDisplay display;
    std::vector<double> game, bare;
    for (auto _ : state) {
        const TempFolder empty;
        game.push_back(SecondsToFirstPicture(display, GameOn(isNewPlayer ? empty : player.data)));
        bare.push_back(SecondsToFirstPicture(display, {Program::Built("tilewyrm-bare-window")}));
    }
    ReportTimes(state, Percentile(game, 50), Percentile(bare, 50), 3);
}
BENCHMARK_CAPTURE(StartToFirstPicture, returning, false)->Iterations(kStarts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPicture, new, true)->Iterations(kStarts)->Unit(benchmark::kMillisecond);

/// The game with its embedded server and its music, left alone at the hub.
struct RunningGame {
    RunningGame() {
        display.AwaitPicture();
        std::this_thread::sleep_for(kSettling);
    }

    double RestingPercentOfACore() const {
        const double before = program.CpuSeconds();
        std::this_thread::sleep_for(kResting);
        return 100 * (program.CpuSeconds() - before) / kResting.count();
    }

    ReturningPlayer player;
    VirtualDisplay display;
    Program program{GameOn(player.data)};
};

void PeakMemoryAtTheHub(benchmark::State& state) {
    for (auto _ : state) Report(state, "MiB", RunningGame().program.PeakMebibytes(), 64);
}
BENCHMARK(PeakMemoryAtTheHub)->Apply(Once);

void RestingAtTheHub(benchmark::State& state) {
    for (auto _ : state) Report(state, "%core", RunningGame().RestingPercentOfACore(), 15);
}
BENCHMARK(RestingAtTheHub)->Apply(Once);

void RestingOnABoard(benchmark::State& state) {
    for (auto _ : state) {
        const RunningGame game;
        game.display.Click(game.player.startButton);
        std::this_thread::sleep_for(kSettling);
        Report(state, "%core", game.RestingPercentOfACore(), 2);
        if (game.player.SavedLives() == kMaxLives) state.SkipWithError("the level did not start");
    }
}
BENCHMARK(RestingOnABoard)->Apply(Once);

}  // namespace
}  // namespace tilewyrm
