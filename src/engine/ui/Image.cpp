/*
 * Draws a sprite into the node's rectangle, or fills the rectangle with the colour when there is
 * none. Load picks the sprite, from a path or from a cache of generated round rectangles, and
 * sizes the node after it when the layout gives no size. Draw puts the override before the own
 * sprite, and a sprite's borders before the mode.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/graphics/Painter.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

/// White rectangles with round corners, one sprite for each radius.
struct RoundedRectangles {
    const Sprite& Of(float radius) {
        constexpr float kMiddle = 8;
        // The lookup adds an empty sprite for a new radius, and the code below fills that same
        // entry through the reference.
        Sprite& sprite = byRadius[radius];
        if (sprite) return sprite;
        const auto svg =
            fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" rx="{1}" fill="#fff"/></svg>)",
                        2 * radius + kMiddle, radius);
        // For radius 12 the picture is 32 wide, with borders of 13 that hold the whole curve and 6
        // between them to stretch.
        return sprite = Sprite::FromSvg("rounded", svg, {Vec2(radius + 1), Vec2(radius + 1)});
    }

    std::map<float, Sprite> byRadius;
};

}  // namespace

void Image::Load(const Props& props) {
    Graphic::Load(props);
    mode = props.Choice("mode", mode);
    borderScale = props.Number("borderScale", borderScale);
    // The borders are drawn at this multiple of their painted width; nothing sensible is below zero.
    if (!(borderScale > 0)) throw Error("\"borderScale\" must be above 0");
    if (const float radius = props.Number("radius"); radius > 0) {
        sprite = Engine::Service<RoundedRectangles>().Of(radius);
    }
    // Comes after the radius, so that the path wins when both keys are given.
    if (props.Has("sprite")) SetSprite(props.String("sprite"));

    const Node& owner = GetNode();
    if (owner.SizeDelta() == Vec2(0) && owner.Anchors().Size() == Vec2(0)) SetNativeSize();
}

void Image::Draw(Painter& painter, const DrawState& state) {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const Rect rect = GetNode().LocalRect();
    if (!shown) return painter.Fill(rect, GetColor(), state);
    if (shown.IsSliced()) return painter.DrawSliced(shown, rect, borderScale, GetColor(), state);

    const Vec2 ratio = rect.Size() / shown.NativeSize();
    switch (mode) {
        case ImageMode::Stretch: return painter.DrawSprite(shown, rect, GetColor(), state);
        case ImageMode::Fit: {
            // A 100 by 100 sprite in a 100 by 50 rectangle has the ratios 1 and 0.5, and is drawn
            // 50 by 50 in the middle.
            const Vec2 size = shown.NativeSize() * std::min(ratio.x, ratio.y);
            return painter.DrawSprite(shown, Rect::Around(rect.Centre(), size), GetColor(), state);
        }
        case ImageMode::Cover: {
            // The crop is in shares of the sprite: the ratios 1 and 0.5 keep its full width and
            // the middle half of its height.
            const Rect crop = Rect::Around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
            return painter.DrawSprite(shown, rect, GetColor(), state, crop);
        }
    }
}

}  // namespace tilewyrm
