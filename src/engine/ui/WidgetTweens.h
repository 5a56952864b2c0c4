#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace tilewyrm {

class CanvasGroup;
class Graphic;
class Slider;
class Text;

/// Tweens of widgets. Each belongs to its widget's node.
namespace Tweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Value(Slider& slider, float to, float duration);
/// Writes a text out character by character.
Tween Type(Text& text, std::string to, float duration);

}  // namespace Tweens

}  // namespace tilewyrm
