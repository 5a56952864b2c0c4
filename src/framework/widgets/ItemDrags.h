#pragma once

#include <functional>

#include "engine/input/PointerListener.h"

namespace tilewyrm {

class Image;

/// Relays its node's presses, drags and releases to a screen's callbacks. In move mode the node follows the pointer;
/// in no-move mode it stays. The last registration that names a mode decides, and a callback replaces the one before.
class ItemDrags final : public Component, public PointerListener {
public:
    using PointCallback = std::function<void(int id, Vec2 world)>;
    using EventCallback = std::function<void(const PointerEvent&)>;

    /// Selects move mode, with the node `offsetY` above the pointer. `callback` hears where the node was dropped.
    void SetData(int tag, std::function<void(int id)> beginCallback, PointCallback callback, float offsetY = kLift);

    // These select no-move mode.
    void SetPointerDown(EventCallback callback);
    void SetDragNoMove(int tag, PointCallback callback);
    void SetDrag(EventCallback callback);
    /// A click is a release at the very point of the press.
    void SetClick(std::function<void(Vec2 world)> callback);
    void SetPress(std::function<void(bool down)> callback);
    void SetPress(int tag, std::function<void(int id, bool down)> callback);

    // These leave the mode as it is.
    /// Hears the press, and again the beginning of a drag.
    void SetPointerDown(int tag, PointCallback callback);
    void SetPointerUp(EventCallback callback);
    void SetPointerUp(int tag, PointCallback callback);
    /// Keeps a moving node in the box between its home and this corner to the upper left of it. Zero means no box.
    void SetClamp(Vec2 target) { PosClamp = target; }

    /// Moves the node back home, to where it woke.
    void InitPos() { GetNode().SetLocalPosition(initPos); }

private:
    static constexpr float kLift = 200;

    void Awake() override;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    int id = 0;
    std::function<void(int)> BeginCallback;
    PointCallback dragNomoveCallback;
    PointCallback endDragCallback;
    PointCallback pointerDownCallback;
    PointCallback pointerUpCallback;
    EventCallback pointerEventDataDown;
    EventCallback pointerEventDataUp;
    EventCallback pointerEventDataDrag;
    std::function<void(bool)> PressCallback;
    std::function<void(int, bool)> pressCallBack;
    std::function<void(Vec2)> clickCallback;
    Vec2 initPos{0};
    Vec2 PosClamp{0};
    float dragMoveOffsetY = kLift;
    bool isNomove = false;
    Vec2 pointerDownPos{0};

    // Kept so that the relay has all of its fields; nothing in the game reads this.
    /// The image on the relay's own node, if any.
    Image* imgSelf = nullptr;
};

}  // namespace tilewyrm
