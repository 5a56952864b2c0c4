/*
 * Mirrors a node and its enabled colliders into one Box2D body, in metres instead of units. Before
 * a step FollowNode rebuilds, moves or leaves the body and hands over the mover's gravity and
 * velocity; after it MoveNode carries the result back, and needs the body that FollowNode has
 * built. Both share the remembered placement, which tells a change by the game from one that the
 * step made.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

#include "engine/physics/RigidBody.h"

namespace tilewyrm {
namespace {

/// Box2D is tuned for things between a tenth of a metre and ten metres across.
constexpr float kUnitsPerMetre = 150;
/// It cannot work with a piece that is thinner than this, in units.
constexpr float kThinnest = 1;
// Scale is worked out from the axes of the placement, so a mere turn shifts it by rounding; that
// much must not rebuild the body.
constexpr float kScaleTolerance = 1e-3f;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

float AngleOf(const Transform& place) {
    return std::atan2(place.x.y, place.x.x);
}

// AngleOf reads the x axis, so a mirror ends up in the sign of y: a scale of (-1, 1) comes out as
// half a turn and (1, -1).
Vec2 ScaleOf(const Transform& place) {
    return {Length(place.x), std::copysign(Length(place.y), place.Determinant())};
}

RigidBody* MoverOf(const Node& node) {
    auto* mover = node.Get<RigidBody>();
    return mover && mover->IsEnabled() ? mover : nullptr;
}

}  // namespace

void Body::Deleter::operator()(b2Body* body) const {
    body->GetWorld()->DestroyBody(body);
}

Collider& Body::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void Body::FollowNode(b2World& world) {
    const Transform before = std::exchange(place, node->LocalToWorld());
    const bool resized = std::exchange(rect, node->LocalRect()) != node->LocalRect();
    // Fixtures keep the size they were made with, so a new size or scale takes a new body.
    if (!body || resized || Length(ScaleOf(place) - ScaleOf(before)) > kScaleTolerance) {
        Build(world);
    } else if (place.origin != before.origin || place.x != before.x) {
        body->SetTransform(ToMetres(place.origin), AngleOf(place));
        body->SetAwake(true);
    }
    if (const RigidBody* mover = MoverOf(*node)) {
        body->SetGravityScale(mover->gravityScale);
        // Setting a velocity keeps a body from falling asleep, even the one that it has.
        if (mover->velocity != ToUnits(body->GetLinearVelocity())) body->SetLinearVelocity(ToMetres(mover->velocity));
    }
}

void Body::MoveNode() {
    RigidBody* mover = MoverOf(*node);
    if (!mover) return;
    // Copied for a sleeping body too, whose velocity is zero; a stale value here would wake it in
    // the next FollowNode.
    mover->velocity = ToUnits(body->GetLinearVelocity());
    if (!body->IsAwake()) return;
    node->SetPosition(ToUnits(body->GetPosition()));
    // The node's rotation is relative to its parent: a body at 30 degrees under a parent at 20
    // gives 10.
    node->SetRotation(glm::degrees(body->GetAngle() - AngleOf(node->Parent()->LocalToWorld())));
    // Read back from the node, so that the next FollowNode finds no difference unless something
    // else has moved it.
    place = node->LocalToWorld();
}

void Body::Build(b2World& world) {
    b2BodyDef definition;
    definition.type = MoverOf(*node) ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(place.origin);
    definition.angle = AngleOf(place);
    body.reset(world.CreateBody(&definition));
    for (const auto& component : node->Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsEnabled()) AddFixtures(*collider);
    }
}

void Body::AddFixtures(Collider& collider) {
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.density = 1;
        definition.restitution = collider.bounce;
        definition.isSensor = collider.isTrigger;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        body->CreateFixture(&definition);
    };
    const Vec2 scale = ScaleOf(place);
    const ColliderShape shape = collider.Shape();

    for (const Rect& box : shape.boxes) {
        // SetAsBox takes half sizes: 300 by 0.2 units is thickened to 300 by 1 and passed as 1 by
        // 1/300 metres.
        const b2Vec2 half = ToMetres(glm::max(glm::abs(box.Size() * scale), kThinnest) / 2.f);
        b2PolygonShape piece;
        piece.SetAsBox(half.x, half.y, ToMetres(box.Centre() * scale), 0);
        add(piece);
    }
    for (const auto& [centre, radius] : shape.discs) {
        b2CircleShape piece;
        piece.m_p = ToMetres(centre * scale);
        piece.m_radius = std::max(radius * scale.x, kThinnest) / kUnitsPerMetre;
        add(piece);
    }
    for (const ColliderPath& path : shape.paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            // The remainder joins the last point to the first. A lone point gives an edge of no
            // length, which is dropped below.
            const Vec2 from = path[i] * scale, to = path[(i + 1) % path.size()] * scale;
            b2EdgeShape piece;
            piece.SetTwoSided(ToMetres(from), ToMetres(to));
            if (Length(to - from) >= kThinnest) add(piece);
        }
    }
}

}  // namespace tilewyrm
