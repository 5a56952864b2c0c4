/*
 * Builds tweens of a widget's alpha or value out of a getter and a setter. The public functions
 * differ only in the channel and the accessors they pass to Number, which adds the tween to the
 * Tweener under the widget's node.
 */
#include "engine/ui/WidgetTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace tilewyrm::Tweens {
namespace {

template <class Widget, class Get, class Set>
Tween Number(Widget& widget, TweenChannel channel, Get get, Set set, float to, float duration) {
    // Two steps: the outer function reads the starting value when it is called, not when the tween
    // is made, and the inner one sets the value for a progress. From 0.2 to 1, a progress of 0.5
    // sets 0.6. Both hold the widget by reference, so it has to outlive their calls.
    return Tweener::Instance().Add(widget.GetNode(), channel, duration, [=, &widget]() -> TweenStep {
        return [=, &widget, from = std::invoke(get, widget)](float progress) {
            std::invoke(set, widget, std::lerp(from, to, progress));
        };
    });
}

}  // namespace

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    const auto alpha = [](const Graphic& faded) { return faded.GetColor().a; };
    return Number(graphic, TweenChannel::Fade, alpha, &Graphic::SetAlpha, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return Number(group, TweenChannel::Fade, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, duration);
}

Tween Value(Slider& slider, float to, float duration) {
    return Number(slider, TweenChannel::Value, &Slider::Value, &Slider::SetValue, to, duration);
}

}  // namespace tilewyrm::Tweens
