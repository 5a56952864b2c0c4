#pragma once

#include <array>
#include <span>

#include "engine/ui/MeshGraphic.h"

namespace tilewyrm {

/// A five-axis chart. The last axis points straight up, and the others follow it anticlockwise from the first.
class Radar final : public MeshGraphic {
public:
    static constexpr size_t kAxes = 5;

    /// Empties the chart, to grow to these targets.
    void SetRadarNum(const std::array<int, kAxes>& values);
    void SetRadarNum(const std::vector<int64_t>& values);
    void InitElements() { elements.fill(0); }

    /// The ends of the spokes as they are drawn now.
    const std::array<Vec2, kAxes>& Tips() const { return tips; }

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

    /// A spoke is its element times `MapSize` long.
    std::array<float, kAxes> elements{10, 10, 10, 10, 10};
    float MapSize = 1;
    /// An element grows by `speed` a second until it has passed its target.
    std::array<int, kAxes> targets{50, 100, 80, 100, 60};
    int speed = 0;

private:
    void Update() override;
    void LateUpdate() override;
    void PopulateMesh(Mesh& mesh) const override;

    std::array<Vec2, kAxes> tips{};
    Color edgeColor;
    /// A smooth line over the mesh's hard edges.
    Sprite edge;
};

}  // namespace tilewyrm
