/*
 * Turns the pointer's moves, presses and releases into callbacks on the scene's nodes. Hit finds
 * the topmost node at a point, Nearest climbs from there to one whose listener wants the event,
 * and Send calls the listeners on it. A press chooses its press and drag targets once and keeps
 * them while the pointer moves; passing the threshold starts the drag, which can take the press
 * away from another node. Hovering is followed separately, as the chain from the hit node up to
 * the root.
 */
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tilewyrm {
namespace {

/// How far a press travels before it is a drag, in design units.
constexpr float kDragThreshold = 20;

// Ignores components that are inactive or disabled. The test may be a lambda or a pointer to a
// member function.
template <class Mixin, class Test>
bool Any(const Node& node, Test test) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* mixin = component->IsActiveAndEnabled() ? dynamic_cast<const Mixin*>(component.get()) : nullptr;
        return mixin && std::invoke(test, *mixin);
    });
}

Node* Hit(Node& node, Vec2 inParent) {
    const Transform place = node.LocalToParent();
    // A node squashed to nothing has no inverse transform, so it is skipped with all below it.
    if (!node.IsActiveInHierarchy() || place.Determinant() == 0) return nullptr;
    const Vec2 point = place.Inverse().Apply(inParent);
    if (Any<PointerFilter>(node, [&](const auto& filter) { return !filter.LetsPointerIn(point); })) return nullptr;

    // Later children come first, as they lie on top. They are tried before the node's own
    // rectangle, so a child that sticks out of its parent can still be hit.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = Hit(node.Child(i), point)) return hit;
    }
    if (!node.LocalRect().Contains(point)) return nullptr;
    // Concerns this node alone: its children have had their turn.
    if (Any<PointerFilter>(node, [&](const auto& filter) { return !filter.Covers(point); })) return nullptr;
    const bool listens = Any<PointerListener>(node, [](const auto&) { return true; });
    // Null for a node that neither listens nor blocks lets the search go on to what lies beneath.
    return listens || Any<PointerFilter>(node, &PointerFilter::BlocksPointer) ? &node : nullptr;
}

Node* Nearest(Node* node, bool (PointerListener::*takes)() const) {
    while (node && !Any<PointerListener>(*node, takes)) node = node->Parent();
    return node;
}

}  // namespace

Pointer& Pointer::Instance() {
    return Engine::Service<Pointer>();
}

Node* Pointer::NodeAt(Vec2 world) {
    Node& root = Scene::Instance().Root();
    return root.LocalRect().Contains(world) ? Hit(root, world) : nullptr;
}

Node* Pointer::PressTarget(Node* hit) {
    return Nearest(hit, &PointerListener::TakesPresses);
}

void Pointer::MoveTo(Vec2 world) {
    // Must precede the new position, which it is measured against.
    event.delta = world - event.position;
    event.position = world;
    Hover(NodeAt(world));
    if (down && dragged && event.delta != Vec2(0)) Drag();
}

void Pointer::Drag() {
    if (!dragging) {
        // The straight distance from the press, not the path travelled. Moves below the threshold
        // aren't reported, so a listener that needs them must use pressPosition.
        if (Length(event.position - event.pressPosition) < kDragThreshold) return;
        dragging = true;
        // Another node's press ends here; once cleared, it gets no click on release. A node that
        // is both pressed and dragged keeps its press.
        if (pressed != dragged) Send(std::exchange(pressed, {}), &PointerListener::OnPointerUp);
        Send(dragged, &PointerListener::OnBeginDrag);
    }
    Send(dragged, &PointerListener::OnDrag);
}

void Pointer::Press() {
    if (std::exchange(down, true)) return;
    event.pressPosition = event.position;
    event.delta = Vec2(0);
    Node* hit = NodeAt(event.position);
    Hover(hit);
    Guarded([&] { pressing.Emit(hit); });
    // The two can differ: with a button inside a scrolling list, the button is pressed and the
    // list dragged.
    pressed = PressTarget(hit);
    dragged = Nearest(hit, &PointerListener::TakesDrags);
    Send(pressed, &PointerListener::OnPointerDown);
}

void Pointer::Release() {
    if (!std::exchange(down, false)) return;
    const Ref<Node> target = std::exchange(pressed, {});
    // Decided before OnPointerUp, whose listeners may change what lies under the pointer. If a
    // drag took the press, the target is null and Send does nothing.
    const bool isClick = target.Get() == PressTarget(NodeAt(event.position));
    Send(target, &PointerListener::OnPointerUp);
    if (isClick) Send(target, &PointerListener::OnPointerClick);
    if (std::exchange(dragging, false)) Send(dragged, &PointerListener::OnEndDrag);
}

void Pointer::Scroll(Vec2 notches) {
    event.delta = notches;
    Send(Nearest(NodeAt(event.position), &PointerListener::TakesDrags), &PointerListener::OnScroll);
}

// Only hovering ends; a press in progress still waits for Release.
void Pointer::Leave() {
    Hover(nullptr);
}

void Pointer::Hover(Node* hit) {
    if (hovered.empty() ? !hit : hovered.front() == Ref(hit)) return;
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
    // Stored before the callbacks, so they already find the new state. Moving between two buttons
    // of one panel sends an exit to the first and an enter to the second, and nothing to the
    // panel, which is in both chains.
    const auto before = std::exchange(hovered, chain);
    for (const auto& node : before) {
        if (std::ranges::count(chain, node) == 0) Send(node, &PointerListener::OnPointerExit);
    }
    for (const auto& node : chain) {
        if (std::ranges::count(before, node) == 0) Send(node, &PointerListener::OnPointerEnter);
    }
}

void Pointer::Send(const Ref<Node>& node, Callback callback) const {
    // The node and its component count are tested again on every round, because a callback may
    // change them.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) Guarded([&] { (listener->*callback)(event); });
    }
}

}  // namespace tilewyrm
