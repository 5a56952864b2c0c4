#pragma once

#include "engine/ui/RectMask.h"

namespace tilewyrm {

/// A window on a larger content node, which the player drags, flings or turns the wheel on.
class ScrollView final : public RectMask, public PointerListener {
public:
    Node& Content() const { return *content; }

    /// To the top, or the left.
    void ScrollToStart();
    /// Scrolls just far enough to show a node of the content.
    void ScrollIntoView(const Node& target);

    void Load(const Props& props) override;

private:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnScroll(const PointerEvent& event) override;
    void OnDisable() override;
    void LateUpdate() override;

    Rect InView(const Node& part) const;
    /// Moves the content along the axis, but never leaves a gap; returns whether it moved all the way.
    bool MoveBy(float distance);

    Node* content = nullptr;
    /// 0 for x, 1 for y.
    int axis = 1;
    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace tilewyrm
