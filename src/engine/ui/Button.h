#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// A node that sinks while it is pressed and reports clicks. While it is not interactable it still stops the pointer.
class Button : public Component, public PointerListener {
public:
    void OnClick(Action action) { clicked.Connect(std::move(action)); }
    void RemoveAllListeners() { clicked.DisconnectAll(); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void Load(const Props& props) override;
    void Style(DrawState& state) const override;

protected:
    /// What a click does.
    virtual void Activate() { clicked.Emit(); }

    void OnEnable() override { ShowState(); }
    void OnDisable() override { SetPressed(false); }

private:
    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

    void SetPressed(bool value);
    void ShowState();

    Signal<> clicked;
    bool interactable = true;
    bool pressed = false;
    float sink = 0;
    Sprite pressedSprite;
    Sprite disabledSprite;
    Color disabledTint;
};

}  // namespace tilewyrm
