#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// A line with round ends and joints through points in world space. Its width and colour change evenly along it.
class LineRenderer final : public Component {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }
    void SetWidths(float start, float end) { Change(widths, {start, end}); }
    void SetColors(Color start, Color end) { Change(colors, {start, end}); }

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    std::vector<Vec2> points;
    std::pair<float, float> widths{1, 1};
    std::pair<Color, Color> colors;
};

}  // namespace tilewyrm
