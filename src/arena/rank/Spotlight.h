#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tilewyrm {

/// Darkens its node's rectangle, all but a lit circle.
class Spotlight final : public Graphic {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// In the node's own space.
    Vec2 Center() const { return center; }
    void SetCenter(Vec2 value) { Change(center, value); }

    void Draw(Painter& painter, const DrawState& state) override;

private:
    float radius = 0;
    Vec2 center{0};
    Sprite hole = Sprite::Load("Image/UI/spotlight");
};

}  // namespace tilewyrm
