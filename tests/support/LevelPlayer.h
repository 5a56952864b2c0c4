#pragma once

#include "drive/Driver.h"

/// Plays the level that is on screen, from wherever it stands, by real taps and without props. It looks under the
/// covers to plan its taps, and throws when it finds no way.
namespace tilewyrm::LevelPlayer {

/// The slots whose tiles, tapped in this order, clear the board.
std::vector<int> WinningTaps();
void TapTile(Driver& driver, int slot);

/// Clears the board, and waits until the last triple has vanished and the won screen has opened.
void Win(Driver& driver);

/// Fills the tray, and waits until the lost dialog has opened. The board needs at least four tile types.
void Lose(Driver& driver);

}  // namespace tilewyrm::LevelPlayer
