#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// Where the pointer is, in world space.
struct PointerEvent {
    Vec2 position{0};
    /// The movement since the last event; for the wheel, the notches turned.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Mixed into a component that wants the pointer. Presses and drags each go to the nearest node, from the one that was
/// hit upwards, with a listener that takes them; every such listener on that node hears them.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A release over the node that was pressed, unless another node has taken the pointer for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Goes where drags go.
    virtual void OnScroll(const PointerEvent&) {}
};

/// Mixed into a component that has a say in where the pointer lands.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;

    /// Whether the pointer can reach this node and those below it. Points are in the node's space.
    virtual bool LetsPointerIn(Vec2) const { return true; }
    /// Whether a point of the node's rectangle belongs to the node's shape.
    virtual bool Covers(Vec2) const { return true; }
    /// Whether the node stops the pointer even without a listener.
    virtual bool BlocksPointer() const { return false; }
};

}  // namespace tilewyrm
