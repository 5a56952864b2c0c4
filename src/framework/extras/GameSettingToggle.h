#pragma once

#include "engine/scene/Component.h"

namespace tilewyrm {

class Toggle;

/// Makes a toggle pick an avatar. Its node's name is the avatar's index: "0" picks avatar 1.
class GameSettingToggle final : public Component {
private:
    void Awake() override;
    void Start() override;

    Toggle* tog = nullptr;
};

}  // namespace tilewyrm
