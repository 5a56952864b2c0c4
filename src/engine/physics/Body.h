#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class b2Body;
class b2Fixture;
class b2World;

namespace tilewyrm {

/// A node's colliders as Box2D knows them. It keeps the node and the body in one place, whichever of them moves.
class Body {
public:
    explicit Body(Node& node) : node(node) {}

    Node* GetNode() const { return node.Get(); }
    static Collider& ColliderOf(b2Fixture& fixture);

    void Forget() { body.reset(); }
    /// Before a step: builds the body if need be, and follows what the game did to the node.
    void FollowNode(b2World& world);
    /// After a step.
    void MoveNode();

private:
    struct Deleter {
        void operator()(b2Body* body) const;
    };

    void Build(b2World& world);
    void AddFixtures(Collider& collider);

    Ref<Node> node;
    std::unique_ptr<b2Body, Deleter> body;
    /// The node as it was when the two last agreed.
    Transform place;
    Rect rect;
};

}  // namespace tilewyrm
