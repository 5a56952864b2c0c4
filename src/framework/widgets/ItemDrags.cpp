/*
 * Passes pointer events on to whichever callbacks a screen has registered, and moves the node
 * itself while isNomove is false. The Set functions store callbacks and, in part, switch that
 * flag, so their order matters. One id serves every callback that takes a tag, and the latest tag
 * given is the one they all receive. The event handlers then read this state, and callbacks left
 * unset are skipped.
 */
#include "framework/widgets/ItemDrags.h"

#include "engine/ui/Image.h"

namespace tilewyrm {
namespace {

/// Takes a copy, so that a callback may replace itself.
template <class Callback, class... Args>
void Call(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

void ItemDrags::Awake() {
    // Home is taken once, here; both InitPos and the box in OnDrag depend on it.
    initPos = GetNode().LocalPosition();
    imgSelf = GetNode().Get<Image>();
}

void ItemDrags::SetData(int tag, std::function<void(int)> beginCallback, PointCallback callback, float offsetY) {
    id = tag;
    BeginCallback = std::move(beginCallback);
    endDragCallback = std::move(callback);
    dragMoveOffsetY = offsetY;
    // Returns to move mode even when an earlier registration chose no-move; those callbacks stay
    // stored, but OnDrag no longer reaches the ones for dragging.
    isNomove = false;
}

void ItemDrags::SetPointerDown(EventCallback callback) {
    pointerEventDataDown = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetDragNoMove(int tag, PointCallback callback) {
    id = tag;
    dragNomoveCallback = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetDrag(EventCallback callback) {
    pointerEventDataDrag = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetClick(std::function<void(Vec2)> callback) {
    clickCallback = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetPress(std::function<void(bool)> callback) {
    PressCallback = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetPress(int tag, std::function<void(int, bool)> callback) {
    id = tag;
    pressCallBack = std::move(callback);
    isNomove = true;
}

void ItemDrags::SetPointerDown(int tag, PointCallback callback) {
    id = tag;
    pointerDownCallback = std::move(callback);
}

void ItemDrags::SetPointerUp(EventCallback callback) {
    pointerEventDataUp = std::move(callback);
}

void ItemDrags::SetPointerUp(int tag, PointCallback callback) {
    id = tag;
    pointerUpCallback = std::move(callback);
}

void ItemDrags::OnPointerDown(const PointerEvent& event) {
    Call(PressCallback, true);
    Call(pressCallBack, id, true);
    Call(pointerEventDataDown, event);
    Call(pointerDownCallback, id, event.position);
    // Kept for OnPointerUp, which compares the release with it to recognise a click.
    pointerDownPos = event.position;
}

void ItemDrags::OnPointerUp(const PointerEvent& event) {
    Call(PressCallback, false);
    Call(pressCallBack, id, false);
    // The click is reported before the two pointer-up callbacks but after the press callbacks have
    // heard the release.
    if (SamePoint(event.position, pointerDownPos)) Call(clickCallback, event.position);
    Call(pointerUpCallback, id, event.position);
    Call(pointerEventDataUp, event);
}

void ItemDrags::OnBeginDrag(const PointerEvent& event) {
    Call(BeginCallback, id);
    Call(pointerDownCallback, id, event.position);
}

void ItemDrags::OnDrag(const PointerEvent& event) {
    // Leaves before any positioning, so in this mode the offset and the box have no effect.
    if (isNomove) {
        Call(dragNomoveCallback, id, event.position);
        Call(pointerEventDataDrag, event);
        return;
    }
    Vec2 target = event.position + Vec2(0, dragMoveOffsetY);
    // The box reaches left and up from home, so PosClamp.x must not exceed initPos.x, nor
    // PosClamp.y lie below initPos.y. With home (0, 0) and corner (-100, 50), a target of (30, 80)
    // ends at (0, 50).
    if (!SamePoint(PosClamp, Vec2(0))) target = glm::clamp(target, {PosClamp.x, initPos.y}, {initPos.x, PosClamp.y});
    GetNode().SetPosition(target);
}

void ItemDrags::OnEndDrag(const PointerEvent&) {
    // Reports where the node is, not the pointer, so the lift and the box are already included.
    Call(endDragCallback, id, GetNode().Position());
}

}  // namespace tilewyrm
