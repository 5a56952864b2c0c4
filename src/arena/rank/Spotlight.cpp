#include "arena/rank/Spotlight.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"

namespace tilewyrm {
namespace {

/// The sprite reaches past the lit circle by its soft edge.
constexpr float kSpriteToCircle = 1.125f;

/// With its edges on whole pixels, so that the pieces of the mask neither overlap nor leave a gap.
Rect OnPixels(const Rect& rect, const Transform& toPixels) {
    const Rect pixels = toPixels.Apply(rect);
    return toPixels.Inverse().Apply(Rect{glm::round(pixels.min), glm::round(pixels.max)});
}

}  // namespace

void Spotlight::Draw(Painter& painter, const DrawState& state) {
    const Rect all = OnPixels(GetNode().LocalRect(), state.transform);
    const Rect lit = OnPixels(Rect::Around(center, Vec2(2 * std::max(radius, 0.f) * kSpriteToCircle)), state.transform);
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
