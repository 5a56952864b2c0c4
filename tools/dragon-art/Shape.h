#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

namespace tilewyrm::art {

/// A point that an outline passes through, smoothly unless it is a corner.
struct Knot {
    Knot(float x, float y, bool corner = false) : at(x, y), corner(corner) {}
    Knot(Vec2 at, bool corner = false) : at(at), corner(corner) {}

    Vec2 at;
    bool corner;
};
constexpr bool kCorner = true;

/// A smooth curve through knots, y up.
struct Shape {
    std::vector<Knot> knots;
    bool closed = true;

    int Segments() const;
    /// The four control points of the curve from knot `index` to the next.
    std::array<Vec2, 4> Segment(int index) const;
    /// The point at `t`, which counts knots: 1.5 lies between the second and the third.
    Vec2 At(float t) const;
    /// The unit vector to the left of the direction of travel.
    Vec2 Normal(float t) const;
};

Shape Line(std::vector<Knot> knots);
Shape Oval(Vec2 centre, float radiusX, float radiusY);
Shape Star(int points, float outer, float inner);
/// A plump thorn standing on the origin; `lean` moves its tip sideways.
Shape Thorn(float width, float height, float lean = 0);
/// The sliver along a clockwise outline between two positions: a shadow or a highlight that needs no clipping.
Shape Crescent(const Shape& outline, float from, float to, float depth, float inset = 0);

/// The unit vector `degrees` counter-clockwise from straight up.
Vec2 Heading(float degrees);
float HeadingOf(Vec2 direction);
/// Where item `index` of `count` evenly spaced ones lies, counted in gaps from the middle of the row.
float FromMiddle(int index, int count);

/// A tapering tube around a spine: a tail, a horn, an arm. Positions run from 0 at its root to 1 at its tip.
struct Limb {
    Shape spine;
    float rootRadius;
    float tipRadius;

    /// `side` is 1 on the left edge, -1 on the right one.
    Vec2 At(float t, float side = 0) const;
    float Heading(float t) const;
    Shape Outline() const;
    /// The stretch of the tube between two positions, optionally standing proud of it.
    Shape Band(float from, float to, float swell = 1) const;
    /// A lengthwise streak between two sides.
    Shape Streak(float from, float to, float edge, float inner) const;
};

}  // namespace tilewyrm::art
