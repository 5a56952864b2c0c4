#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr float kUnitsPerNotch = 160;
/// What is left of a fling's speed after a second.
constexpr float kFriction = 0.04f;
constexpr float kRestingSpeed = 20;
/// How much of a frame's drag speed goes into the fling; the rest is that of the frames before.
constexpr float kSpeedSmoothing = 0.4f;
/// Less than anyone sees; it keeps rounding from moving a resting view every frame.
constexpr float kNegligible = 0.01f;

}  // namespace

void ScrollView::ScrollToStart() {
    velocity = 0;
    MoveBy(axis == 0 ? INFINITY : -INFINITY);
}

void ScrollView::ScrollIntoView(const Node& target) {
    const Rect view = GetNode().LocalRect(), shown = InView(target);
    const float fromLow = view.min[axis] - shown.min[axis], fromHigh = view.max[axis] - shown.max[axis];
    velocity = 0;
    MoveBy(std::max(fromLow, 0.f) + std::min(fromHigh, 0.f));
}

void ScrollView::Load(const Props& props) {
    content = props.RequiredLink<Node>("content");
    axis = props.Flag("horizontal") ? 0 : 1;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance = GetNode().LocalToWorld().Inverse().ApplyToVector(event.delta)[axis];
    draggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity = 0;
    MoveBy((axis == 0 ? event.delta.y - event.delta.x : -event.delta.y) * kUnitsPerNotch);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging) {
        if (seconds > 0) velocity = std::lerp(velocity, dragged / seconds, kSpeedSmoothing);
        return;
    }
    // Also at rest, since the content may have shrunk.
    const bool free = MoveBy(velocity * seconds);
    velocity = free && std::abs(velocity) > kRestingSpeed ? velocity * std::pow(kFriction, seconds) : 0;
}

Rect ScrollView::InView(const Node& part) const {
    Transform toView;
    for (const Node* step = &part; step && step != &GetNode(); step = step->Parent()) {
        toView = step->LocalToParent() * toView;
    }
    return toView.Apply(part.LocalRect());
}

bool ScrollView::MoveBy(float distance) {
    const Rect view = GetNode().LocalRect(), held = InView(*content);
    float least = view.max[axis] - held.max[axis], most = view.min[axis] - held.min[axis];
    // Content that is smaller than the view rests at its start.
    if (least > most) least = most = axis == 0 ? most : least;

    Vec2 step(0);
    step[axis] = std::clamp(distance, least, most);
    if (std::abs(step[axis]) > kNegligible) content->SetAnchoredPosition(content->AnchoredPosition() + step);
    return step[axis] == distance;
}

}  // namespace tilewyrm
