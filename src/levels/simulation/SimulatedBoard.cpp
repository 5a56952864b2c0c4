/*
 * Plays a level on bare numbers. CoverGraphOf turns the covers listed by each slot into the
 * reverse lists, and the board counts how many covers each slot still has. Take lowers those
 * counts, frees the slots that reach zero, and then applies the tray's rules.
 */
#include "levels/simulation/SimulatedBoard.h"

#include <algorithm>

#include "levels/rules/TrayRules.h"

namespace tilewyrm {

CoverGraph CoverGraphOf(const std::vector<CubeData>& slots) {
    CoverGraph beneath(slots.size());
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        for (const int id : slots[slot].ids) {
            // The binary search needs the slots in ascending order of id, and each listed id to be
            // among them. If slot 5 lists the id 7, slot 5 joins the list of the slot whose id is
            // 7.
            const auto cover = std::ranges::lower_bound(slots, id, {}, &CubeData::id);
            beneath[cover - slots.begin()].push_back(slot);
        }
    }
    return beneath;
}

SimulatedBoard::SimulatedBoard(const CoverGraph& beneath, std::vector<int> types)
    : beneath(&beneath), types(std::move(types)), coverCounts(beneath.size()) {
    for (const auto& covered : beneath) {
        for (const int slot : covered) ++coverCounts[slot];
    }
    for (int slot = 0; slot < std::ssize(coverCounts); ++slot) {
        if (coverCounts[slot] == 0) Uncover(slot);
    }
}

void SimulatedBoard::Take(int slot) {
    const int type = types[slot];
    std::erase(freeSlots, slot);
    --free[type];
    for (const int below : (*beneath)[slot]) {
        if (--coverCounts[below] == 0) Uncover(below);
    }

    const TrayPlacement placement = PlaceInTray(tray, type);
    tray.insert(tray.begin() + placement.index, type);
    // The third tile wraps the count to 0, in step with the erase below, which clears the whole
    // type from the tray.
    held[type] = (held[type] + 1) % kTriple;
    if (placement.completesTriple) std::erase(tray, type);
    lost = lost || placement.fillsTray;
}

void SimulatedBoard::Uncover(int slot) {
    freeSlots.push_back(slot);
    ++free[types[slot]];
}

}  // namespace tilewyrm
