/*
 * Works out, from lists of types alone, where a tile goes in the tray and which board tiles a hint
 * should move. Neither function changes the tray or the board; the caller acts on the result.
 */
#include "levels/rules/TrayRules.h"

#include <algorithm>

#include "levels/rules/Dealing.h"

namespace tilewyrm {

TrayPlacement PlaceInTray(std::span<const int> tray, int type) {
    const int held = static_cast<int>(std::ranges::count(tray, type));
    const int size = static_cast<int>(tray.size());
    // Tiles of one type always stand side by side, so their run ends `held` slots after it starts.
    const int runStart = static_cast<int>(std::ranges::find(tray, type) - tray.begin());
    // With tray 5, 5, 8 a further 5 gets index 2 and completes the triple. A 9 is not found, so
    // its run starts at the end and it gets index 3.
    const bool completesTriple = held == kTriple - 1;
    return {.index = runStart + held,
            .completesTriple = completesTriple,
            .fillsTray = !completesTriple && size + 1 >= kTraySlots};
}

std::vector<int> ChooseHint(std::span<const int> tray, std::span<const int> board) {
    if (board.empty()) return {};
    const int type = tray.empty() ? board.front() : tray.front();
    // With tray 5, 8 and board 8, 5, 5, 3 two tiles are missing, and the result is positions 1 and
    // 2. A partial find gives an empty list.
    const auto missing = kTriple - std::ranges::count(tray, type);

    std::vector<int> chosen;
    for (int position = 0; position < std::ssize(board); ++position) {
        if (board[position] == type) chosen.push_back(position);
        if (std::ssize(chosen) == missing) return chosen;
    }
    return {};
}

}  // namespace tilewyrm
