#pragma once

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

namespace tilewyrm {

/// An image that takes the pointer only inside the polygon collider on its node.
class PolygonImage final : public Image {
public:
    /// `p` is a world point. The polygon moves with the node, but neither turns nor grows with it.
    bool ContainsPoint(const ColliderPath& polyPoints, Vec2 p) const {
        return PathContains(polyPoints, p - GetNode().Position());
    }

    bool Covers(Vec2 local) const override {
        return mCollider && ContainsPoint(mCollider->Points(), GetNode().LocalToWorld().Apply(local));
    }

private:
    void Awake() override { mCollider = Bind<PolygonCollider>("."); }

    PolygonCollider* mCollider = nullptr;
};

}  // namespace tilewyrm
