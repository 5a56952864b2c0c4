/*
 * Paints the near horn, a limb that rises from its root behind the head and curves to the left.
 * Side tines, rings, an emblem and a glowing tip are added as the level rises, placed by position
 * along the horn so that they follow its bend. Horn and tines share one prong painter, which gives
 * both the same shadow and highlight.
 */
#include "dragon-art/Parts.h"

#include "arena/dragon/DragonAnatomy.h"

namespace tilewyrm::art {
namespace {

/// The root lies this far above the centre of the head, hidden behind it.
constexpr float kRootHeight = 112;

void PaintProng(Canvas& canvas, const Limb& prong, const Material& material) {
    canvas.Solid(prong.Outline(), material);
    canvas.Fill(prong.Streak(0, 1, -0.9f, -0.3f), material.line, 0.16f);
    canvas.Fill(prong.Streak(0.3f, 0.92f, 0.55f, 0.2f), kWhite, 0.7f);
}

}  // namespace

void PaintHorn(Canvas& canvas, const Stage& stage) {
    // The reach counts from the centre of the head, while this picture starts at the root, so the
    // root's height comes off.
    const float height = DragonAnatomy::HornReach(stage.level) - kRootHeight - 16;
    const Vec2 bend = stage.Grown({-30, 0}, {-88, 0}) + Vec2{0, height * stage.Grown(0.52f, 0.46f)};
    const Limb horn{Line({{0, 0}, bend, {stage.Grown(-32, -62), height}}), stage.Grown(38, 44), stage.Grown(9, 5)};
    const Material bone = stage.age == Age::Hatchling ? kIvory
                                                      : Material{Mix(stage.accent.light, stage.accent.dark, 0.4f),
                                                                 kIvory.light, stage.accent.line};

    // Tines arrive at levels 13, 20 and 27; below 13 the division gives zero. They are painted
    // before the horn, which then hides their roots.
    const int tines = (stage.level - 6) / 7;
    for (int i = 0; i < tines; ++i) {
        const float t = 0.32f + 0.2f * i;
        const float length = stage.Grown(50, 96) - 16.0f * i;
        canvas.At(horn.At(t), horn.Heading(t) + 62, [&] {
            PaintProng(canvas, {Line({{0, 0}, {0, length * 0.55f}, {length * 0.25f, length}}), 21.0f - 3 * i, 4}, bone);
        });
    }
    PaintProng(canvas, horn, bone);

    const bool young = stage.age == Age::Hatchling;
    const int rings = young ? stage.step - 1 : stage.step;
    for (int i = 0; i < rings; ++i) {
        const float t = stage.Grown(0.42f, 0.24f) + 0.13f * i;
        canvas.Solid(horn.Band(t, t + stage.Grown(0.08f, 0.055f), 1.06f), young ? stage.accent : stage.trim, 3.5f);
    }
    // Lies 0.02 beyond the start of the first ring, so it sits on that ring at any growth.
    if (!young) PaintEmblem(canvas, stage, horn.At(stage.Grown(0.44f, 0.26f)), stage.Grown(15, 20));
    if (stage.age >= Age::Night) {
        canvas.Glow(horn.At(0.97f), 16.0f + stage.step * 3, kGold.light, 0.8f);
        PaintSparkle(canvas, horn.At(0.97f), 12.0f + stage.step * 3);
    }
}

}  // namespace tilewyrm::art
