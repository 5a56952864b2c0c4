/*
 * Builds a line as one mesh on every draw: a disc at each point, which rounds the ends and joints,
 * and a quad between each two neighbours. Width and colour are blended by a point's index, not by
 * the distance along the line.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr int kDiscSides = 16;

/// The line's cross-section at one of its points.
struct Knot {
    Vec2 centre;
    float radius;
    Color color;

    Vertex Towards(Vec2 direction) const { return {centre + direction * radius, color}; }
};

void AddDisc(Mesh& mesh, const Knot& knot) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < kDiscSides; ++i) mesh.vertices.push_back(knot.Towards(Direction(360.f * i / kDiscSides)));
    // A fan from the first rim vertex, which needs no vertex at the centre: 14 triangles for 16
    // sides.
    for (int i = 2; i < kDiscSides; ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void AddSegment(Mesh& mesh, const Knot& from, const Knot& to) {
    const Vec2 along = to.centre - from.centre;
    // Two equal points have no direction, and the division by the length would fail; their discs
    // cover the spot.
    if (along == Vec2(0)) return;
    const Vec2 side = Vec2(-along.y, along.x) / Length(along);
    mesh.AddQuad(from.Towards(side), to.Towards(side), to.Towards(-side), from.Towards(-side));
}

}  // namespace

void LineRenderer::Load(const Props& props) {
    points = props.Vectors("points");
    widths.first = widths.second = props.Number("width", widths.first);
    colors.first = colors.second = props.Colour("color");
}

void LineRenderer::Draw(Painter& painter, const DrawState& state) {
    const auto knotAt = [this](size_t i) {
        // A single point would otherwise divide zero by zero.
        const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return Knot{points[i], std::lerp(widths.first, widths.second, share) / 2,
                    Color::Mix(colors.first, colors.second, share)};
    };
    Mesh mesh;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) AddSegment(mesh, knotAt(i - 1), knotAt(i));
        AddDisc(mesh, knotAt(i));
    }
    // The points are in world space, so the inverse takes the node's own transform out of the
    // state again.
    painter.DrawMesh(mesh, state.Within(GetNode().LocalToWorld().Inverse()));
}

}  // namespace tilewyrm
