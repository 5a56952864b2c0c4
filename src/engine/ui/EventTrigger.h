#pragma once

#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// Hands its node's pointer events to whoever connects.
class EventTrigger final : public Component, public PointerListener {
public:
    using Event = Signal<const PointerEvent&>;

    Event pointerDown;
    Event pointerUp;
    Event pointerExit;

    /// Connecting to this takes drags away from the nodes above, such as a scroll view.
    Event& Dragged() {
        takesDrags = true;
        return dragged;
    }

private:
    bool TakesDrags() const override { return takesDrags; }
    void OnPointerDown(const PointerEvent& event) override { pointerDown.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { pointerUp.Emit(event); }
    void OnPointerExit(const PointerEvent& event) override { pointerExit.Emit(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }

    Event dragged;
    bool takesDrags = false;
};

}  // namespace tilewyrm
