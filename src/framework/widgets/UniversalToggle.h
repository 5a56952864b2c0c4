#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

class Toggle;

/// Shows one picture while the toggle on its node is on, and another while it is off.
class UniversalToggle final : public Component {
public:
    /// Keys: the paths `On` and `Off`; either may be left out.
    void Load(const Props& props) override;

private:
    void Awake() override;
    void Start() override;
    void Show(bool on) const;

    Ref<Node> On;
    Ref<Node> Off;
    Ref<Toggle> toggleSelf;
};

}  // namespace tilewyrm
