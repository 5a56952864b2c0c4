#pragma once

#include "engine/ui/Button.h"

namespace tilewyrm {

class Toggle;

/// Keeps at most one of its toggles on. A click never turns that one off.
class ToggleGroup final : public Component {
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    bool IsOn() const { return on; }
    /// Listeners hear of it only when the state changes, after those of the group's toggle that this turns off.
    void SetOn(bool value);
    void OnValueChanged(std::function<void(bool)> handler) { changed.Connect(std::move(handler)); }

    void Load(const Props& props) override;

private:
    void Activate() override;
    void ShowValue() const;

    Signal<bool> changed;
    bool on = false;
    Ref<ToggleGroup> group;
    std::vector<Node*> showOn;
    std::vector<Node*> showOff;
};

}  // namespace tilewyrm
