#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// A closed outline.
using ColliderPath = std::vector<Vec2>;

/// The plain pieces that a collider is made of, in its node's space.
struct ColliderShape {
    struct Disc {
        Vec2 centre;
        float radius;
    };

    std::vector<Rect> boxes;
    std::vector<Disc> discs;
    std::vector<ColliderPath> paths;

    bool Contains(Vec2 point) const;
};

/// The even-odd rule. The lower edge of a shape belongs to it, the upper does not.
bool PathContains(const ColliderPath& path, Vec2 point);

/// A shape that bodies bump into and rays hit. It stays with its node, which a RigidBody may move.
class Collider : public Component {
public:
    virtual ColliderShape Shape() const = 0;

    void Load(const Props& props) override;

    /// A trigger lets bodies through and only tells of them.
    bool isTrigger = false;
    /// From 0, a dead stop, to 1.
    float bounce = 0;

    /// Each gives the other node. When one of the two is a trigger, both hear of that instead of a collision.
    Signal<Node&> collisionEntered;
    Signal<Node&> triggerEntered;

protected:
    /// Says that the shape has changed.
    void Reshape() const;

private:
    void OnEnable() override { Reshape(); }
    void OnDisable() override { Reshape(); }
};

/// The node's rectangle.
class BoxCollider final : public Collider {
public:
    ColliderShape Shape() const override { return {.boxes = {GetNode().LocalRect()}}; }
};

/// The node's rectangle with its two short sides rounded; in a square, a disc.
class CapsuleCollider final : public Collider {
public:
    ColliderShape Shape() const override;
};

/// Any outlines; one inside another is a hole. To bodies they are thin walls, so they suit what stands still.
class PolygonCollider final : public Collider {
public:
    const std::vector<ColliderPath>& Paths() const { return paths; }
    void SetPaths(std::vector<ColliderPath> value);
    /// The first path; empty when there is none.
    ColliderPath Points() const { return paths.empty() ? ColliderPath() : paths.front(); }
    void SetPath(size_t index, ColliderPath path);

    ColliderShape Shape() const override { return {.paths = paths}; }
    void Load(const Props& props) override;

private:
    std::vector<ColliderPath> paths;
};

}  // namespace tilewyrm
