/*
 * Builds, applies and inverts plane mappings held as two axis vectors and an origin, and measures
 * vectors.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tilewyrm {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    // Zero degrees skips the trigonometry, so unturned axes stay exact.
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Summing absolute axes gives the extent: a 4 by 2 rectangle turned 90 degrees becomes 2 by 4.
    return Rect::Around(Apply(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    // Zero, subnormal, infinite and NaN determinants all end here, before the division.
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Under scale 2, origin (6, 0) becomes (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

float Length(Vec2 vector) {
    return glm::length(vector);
}

bool SamePoint(Vec2 a, Vec2 b) {
    constexpr float kTolerance = 1e-5f;
    return Length(a - b) < kTolerance;
}

Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace tilewyrm
