#pragma once

#include <span>
#include <vector>

namespace tilewyrm {

inline constexpr int kTraySlots = 7;

/// What happens when one more tile enters the tray.
struct TrayPlacement {
    /// The slot it takes: right behind the last tile of its type, or the first empty one.
    int index = 0;
    /// It and the two tiles before it vanish.
    bool completesTriple = false;
    /// It takes the last slot and nothing vanishes.
    bool fillsTray = false;
};

/// `tray` holds the types of the tray's tiles in slot order.
TrayPlacement PlaceInTray(std::span<const int> tray, int type);

/// The positions in `board` (the types of the board's tiles) that a hint moves: those that complete a triple of the
/// tray's first type, or of the board's first type when the tray is empty. Empty when there is no such triple.
std::vector<int> ChooseHint(std::span<const int> tray, std::span<const int> board);

}  // namespace tilewyrm
