#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace tilewyrm {

using Vec2 = glm::vec2;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where the unit axes go, and where the origin goes.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// The bounds of a mapped rectangle.
    Rect Apply(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A mapping that flattens the plane has no inverse; it gives the one that sends everything to the origin.
    Transform Inverse() const;
};

float Length(Vec2 vector);
/// Whether two points differ by no more than rounding.
bool SamePoint(Vec2 a, Vec2 b);

/// The unit vector at an angle, anticlockwise from the x axis.
Vec2 Direction(float degrees);

}  // namespace tilewyrm
