/*
 * Keeps a value between two bounds and shows it through the anchors of the fill and the handle, so
 * both follow when the track is resized. Drags, new bounds and callers all go through SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Props.h"

namespace tilewyrm {

void Slider::SetValue(float wanted) {
    // Clamping would let a NaN through, so it becomes the minimum.
    const float before = std::exchange(value, std::isnan(wanted) ? min : std::clamp(wanted, min, max));
    const float fraction = max > min ? (value - min) / (max - min) : 0;
    if (fill) fill->SetAnchors({{0, 0}, {fraction, 1}});
    if (handle) handle->SetAnchors({{fraction, 0.5f}, {fraction, 0.5f}});
    if (value != before) changed.Emit(value);
}

void Slider::SetMaxValue(float wanted) {
    max = std::max(min, wanted);
    // Clamps the value to the new bound and moves the fill and handle, even if the value stays.
    SetValue(value);
}

void Slider::Load(const Props& props) {
    fill = props.Link<Node>("fill");
    handle = props.Link<Node>("handle");
    interactable = props.Flag("interactable");
    min = props.Number("min", min);
    // Set directly, since the maximum is not known yet; the next call clamps it.
    value = props.Number("value", min);
    SetMaxValue(props.Number("max", max));
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode().LocalRect();
    SetValue(std::lerp(min, max, (GetNode().WorldToLocal(event.position).x - track.min.x) / track.Size().x));
}

}  // namespace tilewyrm
