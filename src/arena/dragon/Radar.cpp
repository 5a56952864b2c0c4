/*
 * Grows five spokes toward their targets and draws the shape that joins their ends. Update
 * lengthens the elements, LateUpdate turns them into tips, and both the mesh and the edge sprite
 * are built from those tips. The edge is dropped when a tip moves and made again at the next Draw,
 * so a chart at rest reuses one sprite.
 */
#include "arena/dragon/Radar.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

/// Where the fan of triangles meets.
constexpr Vec2 kHub{0, 10};
constexpr float kDotRadius = 7;

// The first axis lies at 162 degrees and the last at 450, which is 90 again.
Vec2 AxisDirection(size_t axis) {
    return Direction(90 + 360.f / Radar::kAxes * static_cast<float>(axis + 1));
}

Sprite EdgeThrough(std::span<const Vec2> tips) {
    std::string points;
    std::string dots;
    float reach = 0;
    // Half the side of the square picture, with room for a dot and 1 to spare: a longest spoke of
    // 50 gives 58, and so a side of 116.
    for (const Vec2 tip : tips) reach = std::max(reach, std::ceil(Length(tip) + kDotRadius + 1));
    for (const Vec2 tip : tips) {
        // SVG counts y downwards, hence the minus. The chart's origin falls on the picture's
        // centre, where Draw expects it.
        points += fmt::format("{:.1f},{:.1f} ", reach + tip.x, reach - tip.y);
        dots += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}"/>)", reach + tip.x, reach - tip.y, kDotRadius);
    }
    return Sprite::FromSvg("radar edge",
                           fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}"><g fill="#fff">
        <polygon points="{1}" fill="none" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>{2}</g></svg>)",
                                       2 * reach, points, dots));
}

}  // namespace

void Radar::SetRadarNum(const std::array<int, kAxes>& values) {
    InitElements();
    targets = values;
}

void Radar::SetRadarNum(const std::vector<int64_t>& values) {
    std::array<int, kAxes> narrowed{};
    for (size_t axis = 0; axis < kAxes; ++axis) {
        // Clamped before the cast, so that a huge value stays huge instead of wrapping. A list of
        // fewer than five values throws.
        narrowed[axis] = static_cast<int>(std::clamp<int64_t>(values.at(axis), INT_MIN, INT_MAX));
    }
    SetRadarNum(narrowed);
}

void Radar::Load(const Props& props) {
    MeshGraphic::Load(props);
    MapSize = props.Number("MapSize", MapSize);
    speed = props.Integer("speed");
    edgeColor = props.Colour("edge");
}

void Radar::Draw(Painter& painter, const DrawState& state) {
    MeshGraphic::Draw(painter, state);
    if (!edge) edge = EdgeThrough(tips);
    painter.DrawSprite(edge, Rect::Around(Vec2(0), edge.NativeSize()), edgeColor, state);
}

void Radar::Update() {
    for (size_t axis = 0; axis < kAxes; ++axis) {
        if (elements[axis] <= static_cast<float>(targets[axis])) {
            elements[axis] += Time::Delta() * static_cast<float>(speed);
        }
    }
}

void Radar::LateUpdate() {
    std::array<Vec2, kAxes> now;
    for (size_t axis = 0; axis < kAxes; ++axis) now[axis] = AxisDirection(axis) * elements[axis] * MapSize;
    if (Change(tips, now)) edge = {};
}

void Radar::PopulateMesh(Mesh& mesh) const {
    mesh.vertices.push_back({kHub, GetColor()});
    for (const Vec2 tip : tips) mesh.vertices.push_back({tip, GetColor()});
    const int count = kAxes;
    // Vertex 0 is the hub and the tips are 1 to 5. The remainder closes the fan: after tip 5 comes
    // 5 % 5 + 1 = 1.
    for (int tip = 1; tip <= count; ++tip) mesh.AddTriangle(0, tip % count + 1, tip);
}

}  // namespace tilewyrm
