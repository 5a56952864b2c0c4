#include "arena/rank/Spotlight.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace tilewyrm {
namespace {

/// The sprite reaches past the lit circle by its soft edge.
constexpr float kSpriteToCircle = 1.125f;

}  // namespace

void Spotlight::Draw(Painter& painter, const DrawState& state) {
    const Rect all = GetNode().LocalRect();
    const Rect lit = Rect::Around(center, Vec2(2 * std::max(radius, 0.f) * kSpriteToCircle));
    for (const Rect& side :
         {Rect{all.min, {all.max.x, lit.min.y}}, Rect{{all.min.x, lit.max.y}, all.max},
          Rect{{all.min.x, lit.min.y}, {lit.min.x, lit.max.y}}, Rect{{lit.max.x, lit.min.y}, {all.max.x, lit.max.y}}}) {
        const Rect dark = side.Intersection(all);
        if (!dark.Empty()) painter.Fill(dark, GetColor(), state);
    }
    if (lit.Empty()) return;
    // One picture serves every radius.
    painter.DrawSprite(hole, lit, GetColor(), state.Within({}, hole.NativeSize() / lit.Size()));
}

}  // namespace tilewyrm
