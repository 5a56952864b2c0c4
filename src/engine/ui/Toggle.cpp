/*
 * Switches a toggle and shows its state by activating one list of nodes and deactivating the
 * other; in a group, switching one on switches the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/layout/Props.h"

namespace tilewyrm {

void Toggle::SetOn(bool value) {
    if (!Change(on, value)) return;
    ShowValue();
    if (on && group) {
        // Walks over a copy, as the handlers run by the nested SetOn might change the group's
        // list.
        for (const auto& other : std::vector(group->toggles)) {
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    changed.Emit(value);
}

void Toggle::Load(const Props& props) {
    Button::Load(props);
    // Set without SetOn, so loading emits nothing and turns off no other toggle.
    on = props.Flag("on");
    showOn = props.Links<Node>("showOn");
    showOff = props.Links<Node>("showOff");
    group = props.Link<ToggleGroup>("group");
    if (group) group->toggles.emplace_back(this);
    ShowValue();
}

void Toggle::Activate() {
    // In a group this asks for on whatever the state, so clicking the one that is on changes
    // nothing.
    SetOn(!on || group);
    Button::Activate();
}

void Toggle::ShowValue() const {
    for (Node* shown : showOn) shown->SetActive(on);
    for (Node* shown : showOff) shown->SetActive(!on);
}

}  // namespace tilewyrm
