/*
 * Keeps two optional pictures opposite to each other, following the toggle on the same node from
 * Start onwards.
 */
#include "framework/widgets/UniversalToggle.h"

#include "engine/layout/Props.h"
#include "engine/ui/Toggle.h"

namespace tilewyrm {

void UniversalToggle::Load(const Props& props) {
    On = props.Link<Node>("On");
    Off = props.Link<Node>("Off");
}

void UniversalToggle::Awake() {
    toggleSelf = Bind<Toggle>(".");
}

void UniversalToggle::Start() {
    // Sets the pictures for the present state, before any change is reported.
    Show(toggleSelf->IsOn());
    toggleSelf->OnValueChanged([this](bool on) { Show(on); });
}

void UniversalToggle::Show(bool on) const {
    if (On) On->SetActive(on);
    if (Off) Off->SetActive(!on);
}

}  // namespace tilewyrm
