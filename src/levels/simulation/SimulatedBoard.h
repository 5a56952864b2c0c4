#pragma once

#include <array>
#include <vector>

#include "levels/rules/Dealing.h"
#include "levels/rules/LevelData.h"

namespace tilewyrm {

/// For each slot, the slots that it lies on. Slots are named by their position in the level's list.
using CoverGraph = std::vector<std::vector<int>>;

CoverGraph CoverGraphOf(const std::vector<CubeData>& slots);

/// A level in play with no scene and no props, cheap enough to be played a million times.
class SimulatedBoard {
public:
    /// `types` holds each slot's tile type. The graph must outlive the board.
    SimulatedBoard(const CoverGraph& beneath, std::vector<int> types);

    /// Moves the tile of a free slot into the tray.
    void Take(int slot);

    int SlotCount() const { return static_cast<int>(coverCounts.size()); }
    const std::vector<int>& FreeSlots() const { return freeSlots; }
    int TypeAt(int slot) const { return types[slot]; }
    int HeldInTray(int type) const { return held[type]; }
    int FreeOnBoard(int type) const { return free[type]; }
    bool IsLost() const { return lost; }
    bool IsWon() const { return freeSlots.empty() && tray.empty(); }

private:
    void Uncover(int slot);

    const CoverGraph* beneath;
    std::vector<int> types;
    std::vector<int> coverCounts;
    std::vector<int> freeSlots;
    std::vector<int> tray;
    std::array<int, kTileTypeCount> held{};
    std::array<int, kTileTypeCount> free{};
    bool lost = false;
};

}  // namespace tilewyrm
