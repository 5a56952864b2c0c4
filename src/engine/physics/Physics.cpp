/*
 * Runs one Box2D world, with a Body for each node that has asked for one. Step drops the bodies of
 * nodes that are gone or inactive, brings the others in line with their nodes, advances the world,
 * moves the nodes and then tells colliders of new contacts. Raycast stays outside all this and
 * tests the shapes of the scene's colliders directly.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"

namespace tilewyrm {
namespace {

// In metres; at 150 units per metre, bodies gain 1471.5 units a second each second.
constexpr float kGravity = 9.81f;
/// A longer frame slows the world down rather than letting bodies sink into each other.
constexpr float kLongestStep = 1 / 30.f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Two colliders that touch, in either order.
struct Contact {
    Ref<Collider> a, b;

    bool operator==(const Contact& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

void Tell(const Ref<Collider>& collider, const Ref<Collider>& other) {
    // A listener told earlier may have destroyed either one.
    if (!collider || !other) return;
    auto& signal = collider->isTrigger || other->isTrigger ? collider->triggerEntered : collider->collisionEntered;
    Guarded([&] { signal.Emit(other->GetNode()); });
}

class World {
public:
    World() {
        Engine::Current().transfers.Connect([this] { Step(); });
    }

    void Rebuild(Node& node) {
        const auto known = std::ranges::find(bodies, &node, &Body::GetNode);
        if (known != bodies.end()) {
            // The entry stays, and FollowNode builds a new body in the next Step.
            known->Forget();
            return;
        }
        bodies.emplace_back(node);
    }

private:
    void Step() {
        // A node that is activated again comes back through Rebuild, from its components'
        // OnEnable.
        std::erase_if(bodies,
                      [](const Body& body) { return !body.GetNode() || !body.GetNode()->IsActiveInHierarchy(); });
        for (Body& body : bodies) body.FollowNode(world);
        world.Step(std::min(Time::Delta(), kLongestStep), kVelocityIterations, kPositionIterations);
        for (Body& body : bodies) body.MoveNode();

        // Told only now, so that a listener is free to make and destroy bodies.
        const auto before = std::exchange(touching, Contacts());
        for (const Contact& contact : touching) {
            // A pair that also touched after the last step is not told again, even if a body was
            // rebuilt in between.
            if (std::ranges::count(before, contact) > 0) continue;
            Tell(contact.a, contact.b);
            Tell(contact.b, contact.a);
        }
    }

    /// One for each pair of colliders, however many of their pieces touch.
    std::vector<Contact> Contacts() {
        std::vector<Contact> found;
        for (b2Contact* each = world.GetContactList(); each; each = each->GetNext()) {
            const Contact contact{Body::ColliderOf(*each->GetFixtureA()), Body::ColliderOf(*each->GetFixtureB())};
            // Box2D also lists pairs whose bounds merely overlap, and a capsule's three pieces can
            // each bring a contact with the same collider.
            if (each->IsTouching() && std::ranges::count(found, contact) == 0) found.push_back(contact);
        }
        return found;
    }

    // Declared before the bodies and so destroyed after them, as Body's deleter reaches the world
    // through the body.
    b2World world{{0, -kGravity}};
    std::vector<Body> bodies;
    std::vector<Contact> touching;
};

}  // namespace

RayHit Physics::Raycast(const Ray& ray) {
    const auto colliders = Scene::Instance().Root().GetAllInChildren<Collider>();
    // Drawing order ends with the topmost, hence the reverse walk.
    for (const Collider* collider : std::views::reverse(colliders)) {
        Node& node = collider->GetNode();
        // A node scaled to zero has no inverse for WorldToLocal.
        if (!collider->IsActiveAndEnabled() || node.LocalToWorld().Determinant() == 0) continue;
        if (collider->Shape().Contains(node.WorldToLocal(ray.origin))) return {node, ray.origin};
    }
    return {};
}

void Physics::Rebuild(Node& node) {
    Engine::Service<World>().Rebuild(node);
}

}  // namespace tilewyrm
