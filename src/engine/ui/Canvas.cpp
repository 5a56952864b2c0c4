/*
 * Refits its node to the stage every frame, so a resized window needs no event.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Props.h"

namespace tilewyrm {

void Canvas::SetMatch(float value) {
    match = value;
    Fit();
}

void Canvas::Load(const Props& props) {
    // At least 1 on each axis, because Fit divides by it.
    reference = glm::max(props.Vector("reference", reference), 1.f);
    if (props.Has("match")) match = props.Number("match");
}

void Canvas::Fit() {
    const Vec2 ratio = Screen::Size() / reference;
    // Ratios of 2 and 0.5 with a match of 0.5 give a scale of 1.
    const float scale = match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
    GetNode().SetScale(scale);
    GetNode().SetSize(Screen::Size() / scale);
}

}  // namespace tilewyrm
