/*
 * Fills the window with one colour and tiles a pattern over what lies beside the stage. The right
 * margin is worked out once in units, and the left one is the same painting under a mirrored
 * state.
 */
#include "engine/graphics/Margins.h"

#include "engine/graphics/Painter.h"
#include "engine/layout/Theme.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {
namespace {

constexpr float kPatternSide = 480;

/// Paints the margin to the right of the stage; a mirroring `state` makes it the left one.
void PaintSide(Painter& painter, const Rect& margin, const DrawState& state) {
    const SpriteAtlas art{"Image/Margin"};
    const Sprite pattern = art.GetSprite("pattern");
    const Sprite edge = art.GetSprite("edge");
    // Whole tiles are laid until the margin is covered: one 1000 wide takes three columns, at 0,
    // 480 and 960. The clip cuts off what runs past the window.
    for (Vec2 corner = margin.min; corner.x < margin.max.x; corner.x += kPatternSide) {
        for (corner.y = margin.min.y; corner.y < margin.max.y; corner.y += kPatternSide) {
            painter.DrawSprite(pattern, {corner, corner + kPatternSide}, {}, state);
        }
    }
    painter.DrawSprite(edge, {margin.min, {margin.min.x + edge.NativeSize().x, margin.max.y}}, {}, state);
}

}  // namespace

void PaintMargins(Painter& painter) {
    const Screen& screen = Screen::Instance();
    const Rect window{Vec2(0), screen.WindowSize()};
    painter.Fill(window, Theme::Instance().GetColor("night"), {.clip = window});

    const Vec2 corner = screen.WindowSize() / screen.PixelsPerUnit() / 2.f;
    const Rect margin{{Screen::kLargestSize.x / 2, -corner.y}, corner};
    // A window no wider than the largest stage has no margins.
    if (margin.Empty()) return;
    const DrawState state{screen.WorldToWindow(), Vec2(screen.PixelsPerUnit()), {}, window};
    // A side of -1 flips x about the world's origin, which carries the right margin over to the
    // left.
    for (const float side : {1, -1}) PaintSide(painter, margin, state.Within(Transform::From(Vec2(0), 0, {side, 1})));
}

}  // namespace tilewyrm
