/*
 * Turns a level into the look of the dragon and holds the small ornaments that the part painters
 * share. A Stage splits the level into an age, which picks the accent, jewel and trim, and a step
 * within that age. Hide and belly instead change gradually with the growth that DragonAnatomy
 * reports, and Grown blends sizes and points by the same growth. The ornament painters draw around
 * a local origin and leave placing and scaling to the canvas.
 */
#include "dragon-art/Stage.h"

#include "arena/dragon/DragonAnatomy.h"

#include <glm/common.hpp>

namespace tilewyrm::art {
namespace {

constexpr int kLevelsPerAge = 5;
constexpr float kEmblemLine = 3.5f;

struct Colours {
    Material accent;
    Material jewel;
    Material trim;
};

// Indexed by the numeric value of Age, so the rows must keep the order of that enum.
constexpr std::array<Colours, 6> kAges{{
    {{0xffeb94, 0xffbe45, 0xa8621a}, {0xffb3c4, 0xf56a8c, 0xa8345a}, {0x9be0ff, 0x58b7f0, 0x28629c}},
    {{0xcdf27e, 0x62bf48, 0x2f6b2c}, {0xffffff, 0xffd9e6, 0xb0587c}, kLeaf},
    {{0xa6f0f5, 0x3fa5ec, 0x215c9e}, {0xffffff, 0xb5dcff, 0x3c6cb0}, {0x6fd6e8, 0x2f93d0, 0x1d5590}},
    {{0xe6bcff, 0x9462e0, 0x503092}, {0xf6d4ff, 0xb45cf0, 0x5d2f9c}, kSilver},
    {{0x7f86f2, 0x37307e, 0x241c54}, {0xfffbd0, 0xffd84a, 0x9c6a14}, kSilver},
    {{0xfff3a0, 0xffa022, 0x96480f}, kRuby, kGold},
}};

constexpr Material kYoungHide{0xffa585, 0xf9735f, 0x8c2f39};
constexpr Material kOldHide{0xff8a6e, 0xe84c52, 0x7c2236};

// Draws at a nominal radius of about 10, which PaintEmblem scales to the wanted size. Ages that
// leave the switch by `break` get the round gleam at the end; those that return go without it.
void PaintEmblemShape(Canvas& canvas, const Stage& stage) {
    const auto solid = [&](const Shape& shape) { canvas.Solid(shape, stage.jewel, kEmblemLine); };
    switch (stage.age) {
        case Age::Hatchling:
            solid({{{0, 5, kCorner}, {5, 9}, {10, 5}, {7, -3}, {0, -9, kCorner}, {-7, -3}, {-10, 5}, {-5, 9}}});
            break;
        case Age::Meadow: {
            Shape petals;
            for (int i = 0; i < 5; ++i) {
                const float turn = 72.0f * i;
                // Each petal adds a notch at radius 6.5 and two smooth knots at 11.5. The next
                // petal's notch closes it, so five petals need 15 knots.
                petals.knots.insert(
                    petals.knots.end(),
                    {{Heading(turn - 36) * 6.5f, kCorner}, Heading(turn - 17) * 11.5f, Heading(turn + 17) * 11.5f});
            }
            solid(petals);
            canvas.Fill(Oval({}, 3.8f, 3.8f), kGold.dark);
            return;
        }
        case Age::Tide: solid(Oval({}, 9, 9)); break;
        case Age::Crystal:
            solid(Star(2, 12.5f, 9));
            canvas.Fill({{{0, 10, kCorner}, {0, 0, kCorner}, {-7, 0, kCorner}}}, kWhite, 0.7f);
            return;
        case Age::Night: solid(Star(5, 12.5f, 6.4f)); return;
        case Age::Sun:
            canvas.Solid(Star(8, 13, 9.5f), kGold, kEmblemLine);
            solid(Oval({}, 7, 7));
            break;
    }
    canvas.Fill(Oval({-3, 3}, 2.2f, 2.2f), kWhite, 0.9f);
}

}  // namespace

// Levels count from 1 and steps run from 1 to 5: level 13 gives age 2 and step 3, level 30 gives
// age 5 and step 5. Level 30 is the highest that the six rows of colours cover.
Stage::Stage(int level)
    : level(level), age(static_cast<Age>((level - 1) / kLevelsPerAge)), step((level - 1) % kLevelsPerAge + 1) {
    const float growth = DragonAnatomy::Growth(level);
    hide = {Mix(kYoungHide.light, kOldHide.light, growth), Mix(kYoungHide.dark, kOldHide.dark, growth),
            Mix(kYoungHide.line, kOldHide.line, growth)};
    belly = {0xfff6dc, Mix(0xffdfae, 0xffcf86, growth), 0xdf9a62};
    const Colours& colours = kAges[static_cast<size_t>(age)];
    accent = colours.accent;
    jewel = colours.jewel;
    trim = colours.trim;
}

float Stage::Grown(float young, float old) const {
    return std::lerp(young, old, DragonAnatomy::Growth(level));
}

Vec2 Stage::Grown(Vec2 young, Vec2 old) const {
    return glm::mix(young, old, DragonAnatomy::Growth(level));
}

void PaintEmblem(Canvas& canvas, const Stage& stage, Vec2 at, float radius) {
    canvas.At(at, 0, Vec2{radius / 10}, [&] { PaintEmblemShape(canvas, stage); });
}

void PaintSparkle(Canvas& canvas, Vec2 at, float radius) {
    canvas.At(at, 0, [&] { canvas.Fill(Star(4, radius, radius * 0.3f), kWhite); });
}

void PaintLeaf(Canvas& canvas, Vec2 at, float degrees, float length, const Material& material) {
    // The leaf is 10 units long with its stalk at the origin, so a length of 40 scales it by 4 and
    // the turn swings it around the stalk.
    canvas.At(at, degrees, Vec2{length / 10}, [&] {
        canvas.Solid({{{0, 0, kCorner}, {-3.2f, 4}, {0, 10, kCorner}, {3.2f, 4}}}, material, Canvas::kDetail);
        canvas.Stroke(Line({{0, 1}, {0, 6}}), material.line, 3, 0.45f);
    });
}

void PaintCord(Canvas& canvas, const Shape& line, const Material& material, float width) {
    // Three strokes of the same line, widest first, make it look round. The first shows as a rim
    // of kDetail on either side.
    canvas.Stroke(line, material.line, width + 2 * Canvas::kDetail);
    canvas.Stroke(line, material.dark, width);
    // Raised rather than centred, so the light seems to come from above: a cord of width 9 gets a
    // strip about 4 wide, 1.35 higher.
    canvas.At({0, width * 0.15f}, 0, [&] { canvas.Stroke(line, material.light, width * 0.45f); });
}

void PaintHide(Canvas& canvas, const Stage& stage, const Shape& shape, float shadeFrom, float shadeTo, float depth) {
    canvas.Solid(shape, stage.hide);
    // The range counts the knots of `shape`, which must run clockwise, or the shadow would fall
    // outside it.
    canvas.Fill(Crescent(shape, shadeFrom, shadeTo, depth), stage.hide.line, 0.16f);
}

}  // namespace tilewyrm::art
