#pragma once

#include "engine/layout/Props.h"
#include "engine/physics/Physics.h"

namespace tilewyrm {

/// Lets its node fall, tumble and bounce with the node's colliders.
class RigidBody final : public Component {
public:
    void Load(const Props& props) override {
        gravityScale = props.Number("gravityScale", gravityScale);
        velocity = props.Vector("velocity");
    }

    float gravityScale = 1;
    /// In world units a second.
    Vec2 velocity{0};

private:
    void OnEnable() override { Physics::Rebuild(GetNode()); }
    void OnDisable() override { Physics::Rebuild(GetNode()); }
};

}  // namespace tilewyrm
