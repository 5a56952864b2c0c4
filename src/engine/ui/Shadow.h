#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// Draws its node's graphic once more, darkened and moved aside. It stands before the graphic, to lie below it.
class Shadow final : public Component {
public:
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Vec2 offset{1, -1};
    Color color{0, 0, 0, 0.5f};
};

}  // namespace tilewyrm
