#pragma once

/// What the three props do to the board. Each tells whether it did anything, since one that did nothing is not spent.
namespace tilewyrm::BoardProps {

/// Sends the newest tile that is still in the tray back to its slot.
bool Undo();

/// Completes a triple with tiles from the board, covered or not.
bool Hint();

/// Deals the board's tiles out anew over the slots that they fill.
bool Shuffle();

}  // namespace tilewyrm::BoardProps
