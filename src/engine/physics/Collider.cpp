/*
 * Describes colliders as plain boxes, discs and outlines in node space, which Body turns into
 * fixtures and Physics tests points against. The path setters, like enabling and disabling, end in
 * Reshape, which has the node's body rebuilt before the next step.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/layout/Props.h"
#include "engine/physics/Physics.h"

namespace tilewyrm {

bool PathContains(const ColliderPath& path, Vec2 point) {
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vec2 a = path[i], b = path[j];
        // Counting an edge's one end but not the other lets a shared corner count once. Level
        // edges are skipped too, as the division below would be by zero.
        if ((a.y <= point.y) == (b.y <= point.y)) continue;
        if (point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// Boxes and discs add up, while paths cancel: a point in an outline and in its hole lies in two,
// an even number, and is outside.
bool ColliderShape::Contains(Vec2 point) const {
    return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(point); }) ||
           std::ranges::any_of(discs, [&](const Disc& disc) { return Length(point - disc.centre) <= disc.radius; }) ||
           std::ranges::count_if(paths, [&](const auto& path) { return PathContains(path, point); }) % 2 == 1;
}

void Collider::Load(const Props& props) {
    isTrigger = props.Flag("isTrigger");
    bounce = props.Number("bounce");
}

void Collider::Reshape() const {
    Physics::Rebuild(GetNode());
}

ColliderShape CapsuleCollider::Shape() const {
    const Rect rect = GetNode().LocalRect();
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    // For 100 by 40: radius 20, reach (30, 0), a middle of 60 by 40 and discs 30 to either side.
    const Vec2 reach = rect.Size() / 2.f - radius;
    if (reach == Vec2(0)) return {.discs = {{rect.Centre(), radius}}};
    const Vec2 middle = 2.f * (reach.x > 0 ? Vec2(reach.x, radius) : Vec2(radius, reach.y));
    return {.boxes = {Rect::Around(rect.Centre(), middle)},
            .discs = {{rect.Centre() - reach, radius}, {rect.Centre() + reach, radius}}};
}

void PolygonCollider::SetPaths(std::vector<ColliderPath> value) {
    paths = std::move(value);
    Reshape();
}

void PolygonCollider::SetPath(size_t index, ColliderPath path) {
    // Grows but does not shrink; an index past the end leaves empty paths between, which add no
    // edges.
    paths.resize(std::max(paths.size(), index + 1));
    paths[index] = std::move(path);
    Reshape();
}

void PolygonCollider::Load(const Props& props) {
    Collider::Load(props);
    if (props.Has("points")) paths = {props.Vectors("points")};
}

}  // namespace tilewyrm
