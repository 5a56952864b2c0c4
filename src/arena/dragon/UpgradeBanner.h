#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

namespace tilewyrm {

class Image;

/// Shows the picture that tells of a stronger dragon at `start` in its parent, from where it rises and fades for a
/// second. Then it is hidden and `onGone` runs.
void RaiseUpgradeBanner(Image& banner, Vec2 start, Action onGone = {});

}  // namespace tilewyrm
