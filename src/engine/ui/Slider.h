#pragma once

#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// A bar that is filled from the left up to its value; where the layout allows, the player drags it.
class Slider final : public Component, public PointerListener {
public:
    float Value() const { return value; }
    /// Held within the range.
    void SetValue(float wanted);
    void SetMaxValue(float wanted);
    void OnValueChanged(std::function<void(float)> handler) { changed.Connect(std::move(handler)); }

    void Load(const Props& props) override;

private:
    bool TakesPresses() const override { return interactable; }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> changed;
    float min = 0;
    float max = 1;
    float value = 0;
    bool interactable = false;
    Node* fill = nullptr;
    Node* handle = nullptr;
};

}  // namespace tilewyrm
