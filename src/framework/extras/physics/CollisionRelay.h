#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace tilewyrm {

/// Tells two callbacks of every node that its own bumps into, or meets in a trigger.
template <class ColliderKind>
class CollisionRelay : public Component {
public:
    using Callback = std::function<void(Node& other)>;

    void SetData(Callback action) { callback = std::move(action); }
    void SetTransform(Callback action) { trscallback = std::move(action); }

    /// Null on a node that stands still.
    RigidBody* rigidbody2D = nullptr;
    ColliderKind* collider2D = nullptr;

private:
    void Awake() override {
        rigidbody2D = GetNode().template Get<RigidBody>();
        collider2D = Bind<ColliderKind>(".");
        // Copies are called, since a callback may set the next one.
        const auto relay = [this](Node& other) {
            if (const Callback action = callback) action(other);
            if (const Callback action = trscallback) action(other);
        };
        collider2D->collisionEntered.Connect(relay);
        collider2D->triggerEntered.Connect(relay);
    }

    Callback callback;
    Callback trscallback;
};

/// The relay of a node with a capsule collider.
class CapsuleCollision2D final : public CollisionRelay<CapsuleCollider> {};
/// The relay of a node with a box collider.
class PhysicalCollision final : public CollisionRelay<BoxCollider> {};

}  // namespace tilewyrm
