/*
 * Builds the outlines that the painters fill and stroke. A shape is a list of knots joined by
 * cubic curves, whose handles come from the neighbouring knots; a position on it is a knot number
 * plus a fraction. Ovals, stars and thorns are such lists, while limbs and crescents sample an
 * existing curve and offset the samples along its normal. Outlines here run clockwise, which makes
 * the left-hand normal point outward, and Crescent depends on that.
 */
#include "dragon-art/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace tilewyrm::art {
namespace {

constexpr int kLimbSamples = 7;

const Knot& KnotAt(const Shape& shape, int index) {
    const int count = static_cast<int>(shape.knots.size());
    // A closed shape wraps round, also for negative numbers: -1 of 8 knots is knot 7. An open one
    // repeats its end knots. The shape must have at least one knot.
    return shape.knots[shape.closed ? (index % count + count) % count : std::clamp(index, 0, count - 1)];
}

Vec2 Tangent(const Shape& shape, int index) {
    const Vec2 across = KnotAt(shape, index + 1).at - KnotAt(shape, index - 1).at;
    // A zero tangent leaves the handle on the knot itself, which makes the corner sharp.
    // Coinciding neighbours get one too, as normalizing a zero vector would give NaN.
    return KnotAt(shape, index).corner || across == Vec2{} ? Vec2{} : glm::normalize(across);
}

/// Rises from 0 to 1 and falls back as `t` goes from 0 to 1.
float Swell(float t) {
    return std::sin(t * std::numbers::pi_v<float>);
}

}  // namespace

int Shape::Segments() const {
    return static_cast<int>(knots.size()) - (closed ? 0 : 1);
}

std::array<Vec2, 4> Shape::Segment(int index) const {
    const Vec2 from = KnotAt(*this, index).at;
    const Vec2 to = KnotAt(*this, index + 1).at;
    const float handle = glm::distance(from, to) * 0.35f;
    return {from, from + Tangent(*this, index) * handle, to - Tangent(*this, index + 1) * handle, to};
}

Vec2 Shape::At(float t) const {
    // Rounding down lets a closed shape take positions before knot 0: -2.2 is 0.8 of the way from
    // knot -3 to knot -2. An open shape stays on its first or last segment and extends that curve
    // beyond the end, as Normal needs there. It must have two knots or more.
    const int index = closed ? static_cast<int>(std::floor(t)) : std::clamp(static_cast<int>(t), 0, Segments() - 1);
    const auto [a, b, c, d] = Segment(index);
    const float u = t - static_cast<float>(index);
    const float v = 1 - u;
    return v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d;
}

Vec2 Shape::Normal(float t) const {
    // The difference of two nearby points gives a direction at corners too, where the handles have
    // no length.
    const Vec2 along = glm::normalize(At(t + 0.05f) - At(t - 0.05f));
    return {-along.y, along.x};
}

Shape Line(std::vector<Knot> knots) {
    return {std::move(knots), false};
}

Shape Oval(Vec2 centre, float radiusX, float radiusY) {
    Shape oval;
    for (int i = 0; i < 8; ++i) {
        oval.knots.emplace_back(centre + Heading(-45.0f * i) * Vec2{radiusX, radiusY});
    }
    return oval;
}

Shape Star(int points, float outer, float inner) {
    Shape star;
    for (int i = 0; i < 2 * points; ++i) {
        star.knots.emplace_back(Heading(-180.0f * i / points) * (i % 2 == 0 ? outer : inner), kCorner);
    }
    return star;
}

Shape Thorn(float width, float height, float lean) {
    // The base lies a quarter of the height below the origin, so it can be tucked under whatever
    // is painted next.
    return {{{-width / 2, -height * 0.25f, kCorner},
             {-width * 0.4f + lean * 0.3f, height * 0.45f},
             {lean, height, kCorner},
             {width * 0.4f + lean * 0.3f, height * 0.45f},
             {width / 2, -height * 0.25f, kCorner}}};
}

Shape Crescent(const Shape& outline, float from, float to, float depth, float inset) {
    // Longer slivers get more samples: a span of 4.4 knots gives 6, and short ones keep at least
    // 4.
    const int samples = std::max(4, static_cast<int>((to - from) * 1.5f));
    const auto inside = [&](int i, float by) {
        const float share = static_cast<float>(i) / samples;
        const float t = std::lerp(from, to, share);
        return outline.At(t) - outline.Normal(t) * (inset + by * Swell(share));
    };
    Shape crescent;
    for (int i = 0; i <= samples; ++i) crescent.knots.emplace_back(inside(i, 0), i == 0 || i == samples);
    // The way back skips both ends, where the swell is zero and the points would repeat the
    // corners.
    for (int i = samples - 1; i > 0; --i) crescent.knots.emplace_back(inside(i, depth));
    return crescent;
}

Vec2 Heading(float degrees) {
    return {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

float HeadingOf(Vec2 direction) {
    return glm::degrees(std::atan2(-direction.x, direction.y));
}

float FromMiddle(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

Vec2 Limb::At(float t, float side) const {
    const float along = t * static_cast<float>(spine.Segments());
    return spine.At(along) + spine.Normal(along) * side * std::lerp(rootRadius, tipRadius, t);
}

float Limb::Heading(float t) const {
    // The normal points 90 degrees to the left of travel, so this turns back to the direction of
    // the spine itself.
    return HeadingOf(spine.Normal(t * static_cast<float>(spine.Segments()))) - 90;
}

Shape Limb::Outline() const {
    Shape outline;
    for (int i = 0; i <= kLimbSamples; ++i) {
        outline.knots.emplace_back(At(static_cast<float>(i) / kLimbSamples, 1));
    }
    // Three knots round off the tip between the left edge and the right one; the root gets the
    // same below.
    for (const float turn : {45.0f, 0.0f, -45.0f}) {
        outline.knots.emplace_back(At(1) + art::Heading(Heading(1) + turn) * tipRadius);
    }
    for (int i = kLimbSamples; i >= 0; --i) {
        outline.knots.emplace_back(At(static_cast<float>(i) / kLimbSamples, -1));
    }
    for (const float turn : {-135.0f, 180.0f, 135.0f}) {
        outline.knots.emplace_back(At(0) + art::Heading(Heading(0) + turn) * rootRadius);
    }
    return outline;
}

Shape Limb::Band(float from, float to, float swell) const {
    // A point on the spine, moved towards the root by 0.22 of the local radius. Both ends of a
    // band bow the same way, which makes it look wrapped around the tube.
    const auto bowed = [&](float t) { return At(t) - art::Heading(Heading(t)) * glm::distance(At(t), At(t, 0.22f)); };
    return {{{At(from, swell), kCorner},
             At((from + to) / 2, swell),
             {At(to, swell), kCorner},
             bowed(to),
             {At(to, -swell), kCorner},
             At((from + to) / 2, -swell),
             {At(from, -swell), kCorner},
             bowed(from)}};
}

Shape Limb::Streak(float from, float to, float edge, float inner) const {
    Shape streak;
    for (int i = 0; i < 2 * kLimbSamples; ++i) {
        const bool back = i > kLimbSamples;
        const float share = static_cast<float>(back ? 2 * kLimbSamples - i : i) / kLimbSamples;
        // The square root makes the streak widen quickly near its ends: at a seventh of the way it
        // has 66% of its full width instead of 43%.
        const float side = back ? std::lerp(edge, inner, std::sqrt(Swell(share))) : edge;
        streak.knots.emplace_back(At(std::lerp(from, to, share), side), i % kLimbSamples == 0);
    }
    return streak;
}

}  // namespace tilewyrm::art
