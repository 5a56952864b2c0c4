// The slowest frame of each screen that opens in play, at a small phone's size and at a large one. A screen that
// makes the player wait a frame longer than the others shows here, however seldom it opens.

#include <chrono>
#include <map>
#include <thread>

#include "BenchGame.h"
#include "Measure.h"
#include "engine/core/Json.h"
#include "engine/graphics/Renderer.h"
#include "framework/record/DataManager.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

constexpr int kTakes = 5;
constexpr int kYardstickDraws = 60;
/// About one frame at 60 Hz on this machine, which is what a player notices.
constexpr double kSlowestBar = 20;
constexpr double kSettleSeconds = 1;
constexpr char kTabs[] = "UIMain/bgNavigation/Navigationbox/";
constexpr char kAccept[] = "SdkOverlay/btnOk";

/// The screens in the order the journey opens them.
constexpr const char* kScreens[] = {"board",       "won",      "chest",     "level_entry", "dragon_tab",
                                    "battle_tips", "matching", "battle",    "result",      "shop",
                                    "level_board", "pk_board", "level_tab", "settings"};

/// The slowest frame that each screen took, by name.
using Slowest = std::map<std::string, double>;

/// Times every frame of the game, with its update and its drawing, and books it to the screen now opening.
class FrameBook {
public:
    explicit FrameBook(BenchGame& game)
        : game(game), connection(Engine::Current().transfers.Connect([this] { Lap(); })) {
        game.driver.Picture().Draw();
        lap = Clock::now();
    }
    ~FrameBook() { Engine::Current().transfers.Disconnect(connection); }

    /// The frames from now on belong to this screen.
    void Open(const std::string& screen) {
        current = screen;
        slowest.try_emplace(screen, 0);
    }

    /// Does work between two frames without counting it in the second.
    template <class Work>
    auto Untimed(Work work) {
        const auto start = Clock::now();
        auto result = work();
        lap += Clock::now() - start;
        return result;
    }

    Slowest slowest;

private:
    using Clock = std::chrono::steady_clock;

    void Lap() {
        Offscreen& picture = game.driver.Picture();
        picture.Draw();
        const auto drawn = Clock::now();
        const auto start = std::exchange(lap, drawn);
        // The driver runs frames as fast as it can, but art is made ahead in the time that a window waits for its
        // next frame, so that time is given here too, left out of the frame's own.
        if (picture.GetRenderer().IsPreparing()) {
            std::this_thread::sleep_until(start + std::chrono::duration<double>(kBenchFrame));
            lap = std::max(lap, Clock::now());
        }
        double& worst = slowest[current];
        worst = std::max(worst, std::chrono::duration<double>(drawn - start).count());
    }

    BenchGame& game;
    std::string current = "hub";
    Clock::time_point lap;
    Signal<>::Connection connection;
};

/// From the hub through a won level, a battle, the shop, both boards and the settings, back to the level tab.
Slowest Journey(BenchGame& game) {
    FrameBook book(game);
    const auto settle = [&] { game.Wait(kSettleSeconds); };

    // A player looks at the hub a moment before the first tap.
    settle();
    book.Open("board");
    game.EnterLevel();
    // The plan is the bench's own work, so the frames leave it out.
    const std::vector<int> slots = book.Untimed([] { return LevelPlayer::WinningTaps(); });
    for (const int slot : slots) LevelPlayer::TapTile(game.driver, slot);
    book.Open("won");
    while (!game.Shown("UIWinAndBox")) game.driver.RunFrames(1);
    settle();
    book.Open("chest");
    game.Tap("UIWinAndBox/boxbg");
    settle();
    book.Open("level_entry");
    game.LeaveWonLevel();

    Player().PKCount = 1;
    book.Open("dragon_tab");
    game.Tap(std::string(kTabs) + "toggleDragon");
    book.Open("battle_tips");
    game.Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
    book.Open("matching");
    game.Tap("UIBattleTips/BG/btnYes");
    while (!game.Shown("UIBattle")) game.driver.RunFrames(1);
    book.Open("battle");
    game.FightToTheEnd();
    book.Open("result");
    settle();
    game.Tap(game.Shown("UIBattleVictory") ? "UIBattleVictory/BG/txtNoThanks" : "UIBattleFailde/BG/txtNoThanks");
    if (game.Shown(kAccept)) game.driver.Run(fmt::format("tap {}", kAccept));
    settle();

    book.Open("shop");
    game.Tap(std::string(kTabs) + "toggleShop");
    book.Open("level_board");
    game.Tap(std::string(kTabs) + "toggleRank");
    settle();
    book.Open("pk_board");
    game.Tap("UIRank/BG/toggleGroup/togglePk");
    settle();
    book.Open("level_tab");
    game.Tap(std::string(kTabs) + "toggleLevel");
    settle();
    book.Open("settings");
    game.Tap("UIMain/Top/btnSetting");
    game.Tap("UIGameSetting/bg/btnClose");
    return book.slowest;
}

/// Each screen's slowest frame in its quickest take, and the yardstick's median draw, at one window size.
struct Takes {
    Slowest slowest;
    double yardstick = 0;
};

const Takes& TakesAt(int windowScale) {
    static std::map<int, Takes> made;
    if (const auto known = made.find(windowScale); known != made.end()) return known->second;
    const int level = BenchGame::LevelWithAChest();
    BareQuads yardstick;
    Takes takes;
    std::vector<double> bare(kYardstickDraws, INFINITY);
    for (int take = 0; take < kTakes; ++take) {
        const TempFolder data;
        BenchGame game(data.Path(), level, kBenchWindow * windowScale);
        for (const auto& [screen, seconds] : Journey(game)) {
            const auto [kept, isNew] = takes.slowest.try_emplace(screen, seconds);
            if (!isNew) kept->second = std::min(kept->second, seconds);
        }
        for (double& draw : bare) draw = std::min(draw, Seconds([&] { yardstick.Draw(); }));
    }
    takes.yardstick = Percentile(bare, 50);
    return made[windowScale] = takes;
}

void SlowestFrame(benchmark::State& state, const std::string& screen, int windowScale) {
    for (auto _ : state) {
        const Takes& takes = TakesAt(windowScale);
        if (!takes.slowest.contains(screen)) return state.SkipWithError("the journey did not open it");
        ReportTimes(state, takes.slowest.at(screen), takes.yardstick, kSlowestBar);
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const int windowScale : {1, 2}) {
        for (const char* screen : kScreens) {
            const std::string name = std::string("SlowestFrame/") + screen + (windowScale == 2 ? "_1080x1920" : "");
            benchmark::RegisterBenchmark(name.c_str(), SlowestFrame, std::string(screen), windowScale)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace tilewyrm
