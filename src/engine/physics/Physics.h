#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// A line of sight. The stage is flat, so every ray goes straight into it.
struct Ray {
    Vec2 origin{0};
};

/// What a ray has met, and where.
struct RayHit {
    /// Empty for a miss.
    Ref<Node> node;
    Vec2 point{0};
};

/// The world of colliders and bodies. It comes into being with the first of them, and then moves early in each frame.
namespace Physics {

/// The topmost collider in the ray's way.
RayHit Raycast(const Ray& ray);

/// Has the node's body made anew, from its present components, before the next step.
void Rebuild(Node& node);

}  // namespace Physics

}  // namespace tilewyrm
