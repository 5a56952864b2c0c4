#pragma once

#include "dragon-art/Stage.h"

/// One painter for each part of the dragon, who sits turned a little to the right.
namespace tilewyrm::art {

/// The origin is on the ground between the feet.
void PaintBody(Canvas& canvas, const Stage& stage);

/// The origin of the head and of the eyes is the centre of the head.
void PaintHead(Canvas& canvas, const Stage& stage);
void PaintEyes(Canvas& canvas, const Stage& stage);
void PaintClosedEyes(Canvas& canvas);

/// The near horn, with its root at the origin; the far one is its mirror image.
void PaintHorn(Canvas& canvas, const Stage& stage);

/// An arm reaching to the right, with its shoulder at the origin.
void PaintHand(Canvas& canvas, const Stage& stage);

/// The near wing, with its root at the origin; the far one is its mirror image.
void PaintWing(Canvas& canvas, const Stage& stage);

}  // namespace tilewyrm::art
