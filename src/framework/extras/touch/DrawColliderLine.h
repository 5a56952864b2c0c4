#pragma once

#include "engine/ui/LineRenderer.h"

namespace tilewyrm {

/// Draws where the pointer goes while it is held, a new line for each press.
class DrawColliderLine final : public Component {
public:
    static constexpr float LineWidth = 10;

    /// Keys: `line` (the template, a node with a LineRenderer) and `Knob`.
    void Load(const Props& props) override;

    Ref<Node> Knob;
    /// The points of the latest line.
    std::vector<Vec2> colliderPos;

private:
    void Update() override;
    void BeginLine();
    void AddPoint(Vec2 point);

    Ref<LineRenderer> line;
    Ref<LineRenderer> lr;
    int index = 0;
    /// The point added last.
    Vec2 upPoint{0};
};

}  // namespace tilewyrm
