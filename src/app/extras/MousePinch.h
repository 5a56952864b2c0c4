#pragma once

#include "engine/input/PointerListener.h"
#include "engine/input/Touches.h"

namespace tilewyrm {

/// Lets a mouse pinch: a drag plays two fingers, one at the cursor and one across the node's centre from it. The
/// children "finger1" and "finger2" show them.
class MousePinch final : public Component, public PointerListener {
private:
    bool TakesDrags() const override { return true; }
    /// Real fingers need no help.
    void OnBeginDrag(const PointerEvent&) override { pinching = Touches::Instance().fingers.empty(); }

    void OnDrag(const PointerEvent& event) override {
        if (!pinching) return;
        Place(1, event.position);
        Place(2, 2.f * GetNode().Position() - event.position);
    }

    void OnEndDrag(const PointerEvent&) override {
        if (!std::exchange(pinching, false)) return;
        for (const int finger : {1, 2}) {
            Touches::Instance().fingers.erase(finger);
            MarkOf(finger).SetActive(false);
        }
    }

    void Place(int finger, Vec2 world) const {
        Touches::Instance().fingers[finger] = world;
        MarkOf(finger).SetPosition(world);
        MarkOf(finger).SetActive(true);
    }

    Node& MarkOf(int finger) const { return *Bind<Node>(fmt::format("finger{}", finger)); }

    bool pinching = false;
};

}  // namespace tilewyrm
