#pragma once

namespace tilewyrm {

class Painter;

/// Fills the window with the theme's night colour, and papers what a wide window leaves beside the stage with the
/// sprites of Image/Margin. Nothing of it moves, so it is drawn once.
void PaintMargins(Painter& painter);

}  // namespace tilewyrm
