#include "support/LevelPlayer.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "levels/board/LevelCtroller.h"
#include "levels/simulation/ReferencePlayer.h"

namespace tilewyrm::LevelPlayer {
namespace {

constexpr int kPlayouts = 20000;
/// Longer than a triple takes to fly and vanish, and than a dialog takes to open.
constexpr int kSettleFrames = 54;

enum class Aim { Win, Lose };

/// The reference player with an occasional whim finds a win; a player who is all whims finds a loss.
int Choose(const SimulatedBoard& board, Aim aim, RandomSource& random) {
    if (aim == Aim::Win && random.Range(0, 12) > 0) return ReferenceChoice(board);
    return board.FreeSlots()[random.Range(0, static_cast<int>(board.FreeSlots().size()))];
}

/// The slots to tap.
std::vector<int> Plan(Aim aim) {
    std::vector<LevelCube*> tiles = LevelCtroller::Instance().Tiles();
    std::erase_if(tiles, [](const LevelCube* tile) { return tile->State() == TileState::Vanishing; });
    std::vector<CubeData> slots;
    std::vector<int> types;
    for (const LevelCube* tile : tiles) {
        slots.push_back({.id = tile->SlotId(), .ids = tile->SlotInfo().limit});
        types.push_back(tile->Type());
    }
    const CoverGraph beneath = CoverGraphOf(slots);
    SimulatedBoard start(beneath, types);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (!tiles[i]->IsOnBoard()) start.Take(i);
    }

    RandomSource random(1);
    for (int playout = 0; playout < kPlayouts; ++playout) {
        SimulatedBoard board = start;
        std::vector<int> taps;
        while (!board.IsLost() && !board.FreeSlots().empty()) {
            const int choice = Choose(board, aim, random);
            board.Take(choice);
            taps.push_back(slots[choice].id);
        }
        if (!taps.empty() && board.IsWon() == (aim == Aim::Win)) return taps;
    }
    throw Error("found no way to {} with {} tiles", aim == Aim::Win ? "win" : "lose", tiles.size());
}

void Play(Driver& driver, Aim aim) {
    // A level screen that has only just been loaded builds its board on its first frame.
    driver.RunFrames(1);
    for (const int slot : Plan(aim)) TapTile(driver, slot);
    driver.RunFrames(kSettleFrames);
}

}  // namespace

std::vector<int> WinningTaps() {
    return Plan(Aim::Win);
}

void TapTile(Driver& driver, int slot) {
    const Json answer = driver.Run(fmt::format("tile {}", slot));
    if (!answer["ok"]) throw Error("tile {}: {}", slot, answer["error"].get<std::string>());
}

void Win(Driver& driver) {
    Play(driver, Aim::Win);
}

void Lose(Driver& driver) {
    Play(driver, Aim::Lose);
}

}  // namespace tilewyrm::LevelPlayer
