/*
 * Measures how hard a level is by playing random deals of it. WinRate builds the cover graph once,
 * since it depends only on the layout, and deals new types for each game. ReferencePlayerWins then
 * takes whatever ReferenceChoice picks until the board is lost or has no free slot.
 */
#include "levels/simulation/ReferencePlayer.h"

#include <algorithm>

namespace tilewyrm {

int ReferenceChoice(const SimulatedBoard& board) {
    const int slotCount = board.SlotCount();
    // Each preference is a digit of one number, the strongest first.
    const auto appeal = [&](int slot) {
        const int held = board.HeldInTray(board.TypeAt(slot));
        const int free = board.FreeOnBoard(board.TypeAt(slot));
        const int completable = held + free >= kTriple ? 1 : 0;
        // The factors keep a weaker digit from reaching a stronger one: held is below kTriple,
        // free is at most slotCount, and slot is below slotCount. With 10 slots and triples of 3,
        // a type with 2 held and 1 free at slot 4 scores ((3 + 2) * 11 + 1) * 10 + 4 = 564, and
        // 564 % 10 gives back slot 4.
        return ((completable * kTriple + held) * (slotCount + 1) + free) * slotCount + slot;
    };
    int best = 0;
    for (const int slot : board.FreeSlots()) best = std::max(best, appeal(slot));
    return best % slotCount;
}

bool ReferencePlayerWins(SimulatedBoard board) {
    while (!board.IsLost() && !board.FreeSlots().empty()) board.Take(ReferenceChoice(board));
    return board.IsWon();
}

double WinRate(const LevelData& level, int deals, RandomSource& random) {
    const CoverGraph beneath = CoverGraphOf(level.lstCD);
    const int tileCount = static_cast<int>(level.lstCD.size());
    int wins = 0;
    for (int deal = 0; deal < deals; ++deal) {
        std::vector<int> pool = FullTypePool();
        const std::vector<int> dealt = DealTriples(pool, level.typeCount, tileCount, random);
        if (ReferencePlayerWins({beneath, InOrder(dealt, RandomOrder(dealt.size(), random))})) ++wins;
    }
    return static_cast<double>(wins) / deals;
}

}  // namespace tilewyrm
