#pragma once

#include "engine/tween/Tweens.h"

namespace tilewyrm {

class CanvasGroup;
class Graphic;
class Slider;

/// Tweens of widgets. Each belongs to its widget's node.
namespace Tweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween Value(Slider& slider, float to, float duration);

}  // namespace Tweens

}  // namespace tilewyrm
