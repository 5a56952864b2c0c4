/*
 * Paints the dragon's body without its head, from back to front, since a later shape covers an
 * earlier one. PaintBody sets the order: tail, far leg, torso, near leg, then whatever hangs at
 * the throat; the first two levels sit in an eggshell instead of standing on legs. Each part is
 * drawn around an origin of its own with y pointing up, and Canvas::At puts it in place. The
 * stage's level, age and step choose sizes, counts and ornaments, and Build hands the torso's
 * measures on to the parts that join it.
 */
#include "dragon-art/Parts.h"

#include "arena/dragon/DragonAnatomy.h"

#include <cmath>

namespace tilewyrm::art {
namespace {

/// The torso's measures. The neck always ends well inside the head.
struct Build {
    explicit Build(const Stage& stage)
        : neck(DragonAnatomy::JointsOf(stage.level).head - Vec2{0, 90}),
          hip(stage.Grown(128, 164)),
          chest(stage.Grown(186, 296)) {}

    Vec2 neck;
    float hip;
    float chest;
};

void PaintTailTip(Canvas& canvas, const Stage& stage) {
    const float size = stage.Grown(0.75f, 1.2f) + 0.04f * stage.step;
    canvas.At({}, 0, Vec2{size}, [&] {
        if (stage.age == Age::Hatchling || stage.age == Age::Tide) {
            // The notch is the height of the middle corner, and the sides stand at 110 less it.
            // Tide has its middle at 34 and sides at 76, a fork; a hatchling has 74 and 36, a
            // single point.
            const float notch = stage.age == Age::Tide ? 34 : 74;
            canvas.Solid(
                {{{0, -4, kCorner}, {-30, 6}, {-34, 110 - notch}, {0, notch, kCorner}, {34, 110 - notch}, {30, 6}}},
                stage.accent, 6);
        } else if (stage.age == Age::Sun) {
            const Shape flame{{{0, -10},
                               {-36, 14},
                               {-38, 66, kCorner},
                               {-18, 52},
                               {2, 104, kCorner},
                               {20, 58},
                               {38, 70, kCorner},
                               {36, 14}}};
            canvas.Glow({0, 36}, 76, kGold.light, 0.6f);
            canvas.Solid(flame, {0xff7a30, 0xffc93c, stage.accent.line}, 6);
            // The same flame at 0.55 of its size makes the pale core.
            canvas.At({0, 4}, 0, {0.55f, 0.55f}, [&] { canvas.Fill(flame, 0xfffbd0); });
        } else {
            // The upright leaf comes last, so it lies over the two side leaves, and it is longer
            // than they are.
            for (const float turn : {48.0f, -48.0f, 0.0f}) {
                PaintLeaf(canvas, {0, -8}, turn, turn == 0 ? 88 : 66, stage.accent);
            }
            PaintEmblem(canvas, stage, {0, 8}, 19);
        }
    });
}

void PaintTail(Canvas& canvas, const Stage& stage) {
    const Limb tail{Line({{-70, 62},
                          stage.Grown({-160, 46}, {-226, 52}),
                          stage.Grown({-208, 66}, {-334, 74}),
                          stage.Grown({-228, 98}, {-372, 140})}),
                    stage.Grown(42, 56), stage.Grown(11, 13)};
    // Whole-number division adds a spike every seven levels: past the hatchling age, level 17
    // gives 3 and level 18 gives 4. A hatchling has none until step 4, which gives 1.
    const int spikes = stage.age == Age::Hatchling ? std::max(stage.step - 3, 0) : 2 + (stage.level - 4) / 7;
    // The spikes come before the tail, whose skin then overlaps their roots. They run from near
    // the tip, at t = 0.78, back towards the body and grow on the way.
    for (int i = 0; i < spikes; ++i) {
        const float t = 0.78f - stage.Grown(0.2f, 0.11f) * i;
        canvas.At(tail.At(t, -0.9f), tail.Heading(t) - 90, [&] {
            canvas.Solid(Thorn(stage.Grown(26, 36), stage.Grown(22, 30) + 4.0f * i, -4), stage.accent, 6);
        });
    }
    // The outline is drawn after the belly streak, which would otherwise cover its inner half.
    canvas.Shade(tail.Outline(), stage.hide.light, stage.hide.dark);
    canvas.Fill(tail.Streak(0, 1, 1, 0.35f), stage.belly.dark);
    canvas.Stroke(tail.Outline(), stage.hide.line);
    canvas.At(tail.At(0.98f), tail.Heading(1) * 0.7f, [&] { PaintTailTip(canvas, stage); });
}

void PaintFoot(Canvas& canvas, const Stage& stage) {
    PaintHide(canvas, stage, {{{-4, 58}, {40, 46}, {60, 18}, {40, 3}, {-30, 3}, {-52, 18}, {-40, 46}}}, 2, 5.5f, 12);
    for (const float x : {-14.0f, 14.0f, 41.0f}) {
        // A claw is drawn pointing up and turned by about half a circle to point down. The turn
        // grows from 184.4 degrees at x = -14 to 206.4 at x = 41, so the claws fan out towards the
        // right.
        canvas.At({x, 19 + x * 0.06f}, 190 + x * 0.4f, [&] {
            const float claw = stage.Grown(15, 21);
            canvas.Solid({{{0, -9}, {-10, -1}, {0, claw, kCorner}, {10, -1}}}, stage.age == Age::Sun ? kGold : kIvory,
                         4);
        });
    }
}

void PaintLeg(Canvas& canvas, const Stage& stage) {
    const Shape haunch = Oval({-8, 66}, 58, 60);
    PaintHide(canvas, stage, haunch, 2, 6.5f, 16);
    canvas.Fill(Crescent(haunch, 6.2f, 8.2f, 9, 10), kWhite, 0.35f);
    const std::array<Vec2, 5> scales{{{-12, 92}, {-34, 76}, {12, 78}, {-11, 70}, {-34, 99}}};
    // Hatchlings have no scales. The cap of four keeps i inside the array.
    for (int i = 0; stage.age != Age::Hatchling && i < std::min(stage.step, 4); ++i) {
        canvas.At(scales[i], 180, [&] { canvas.Solid(Thorn(18, 12), stage.accent, 3); });
    }
    canvas.At({8, 0}, 0, [&] { PaintFoot(canvas, stage); });
}

void PaintTorso(Canvas& canvas, const Stage& stage, const Build& build) {
    const auto [neck, hip, chest] = build;
    const float throat = (neck.y + chest) / 2 + 10;
    // The points run clockwise from the neck. The lower ones mirror each other about x = 0 while
    // the upper ones follow neck.x, so the torso leans with the head.
    const Shape torso{{{neck.x, neck.y + 20},
                       {neck.x + 72, neck.y},
                       {neck.x + stage.Grown(88, 76), throat},
                       {hip * 0.8f, chest - 14},
                       {hip, chest * 0.46f},
                       {hip * 0.72f, 24},
                       {0, 8},
                       {-hip * 0.72f, 24},
                       {-hip, chest * 0.46f},
                       {-hip * 0.8f, chest - 14},
                       {neck.x - stage.Grown(88, 80), throat},
                       {neck.x - 72, neck.y}}};
    PaintHide(canvas, stage, torso, 6, 11, 24);

    const Limb belly{Line({{22, hip * 0.62f + 18}, {26, chest * 0.75f}, {neck.x + 18, neck.y - 30}}), hip * 0.62f, 44};
    canvas.Shade(belly.Outline(), stage.belly.light, stage.belly.dark);
    const int plates = 3 + stage.level / 5;
    for (int i = 0; i < plates; ++i) {
        // The power widens the gaps slightly towards the neck: five plates start at about 0, 0.17,
        // 0.36, 0.57 and 0.78. Since i stays below plates, t never reaches 1.
        const float t = std::pow(static_cast<float>(i) / plates, 1.1f);
        // The middle point lies 15 lower than the limb's centre line, which makes each plate's
        // edge sag.
        canvas.Stroke(Line({belly.At(t, 0.93f), belly.At(t) - Vec2{0, 15}, belly.At(t, -0.93f)}), stage.belly.line, 4,
                      0.7f);
    }
}

/// The lower half of the egg, cracked open to `height`.
void PaintShell(Canvas& canvas, float height) {
    const float half = 128 + height * 0.2f;
    Shape shell{{{half, height, kCorner},
                 {half * 0.84f, height * 0.36f},
                 {half * 0.4f, 4},
                 {-half * 0.4f, 4},
                 {-half * 0.84f, height * 0.36f},
                 {-half, height, kCorner}}};
    // Seven knots lead from the left corner back to the right one, from across = -0.75 to 0.75.
    // Odd knots drop by 28 for the jagged edge, and the last term lowers the rim by up to 12 in
    // the middle.
    for (int i = 1; i < 8; ++i) {
        const float across = i / 4.0f - 1;
        shell.knots.emplace_back(half * across, height - (i % 2) * 28 - (1 - across * across) * 12, kCorner);
    }
    canvas.Solid(shell, kIvory);
    canvas.Fill(Crescent(shell, 0.2f, 4.8f, 16), kIvory.line, 0.14f);
    // Each speckle's y is a share of the shell's height, and its upright radius shrinks along: at
    // height 96, a radius of 15 is about 10.3 tall.
    for (const auto& [at, radius] :
         {std::pair{Vec2{-84, 0.5f}, 15.0f}, {{-22, 0.33f}, 10}, {{44, 0.42f}, 17}, {{104, 0.56f}, 9}}) {
        canvas.Fill(Oval({at.x, at.y * height}, radius, radius * height / 140), kSpeckle);
    }
}

void PaintNeckerchief(Canvas& canvas, const Stage& stage, Vec2 throat) {
    canvas.At(throat, 0, [&] {
        canvas.Solid({{{-92, 22, kCorner}, {-44, -26}, {20, -64, kCorner}, {66, -22}, {92, 22, kCorner}}}, stage.trim,
                     6);
        if (stage.step == 5) {
            PaintEmblem(canvas, stage, {20, -32}, 15);
        }
    });
}

void PaintNecklace(Canvas& canvas, const Stage& stage, Vec2 throat) {
    const float half = stage.Grown(92, 84);
    // Five knots make four segments, so the chain's parameter runs from 0 to 4 and the whole
    // numbers are the knots.
    const Shape chain = Line({throat + Vec2{-half, 14}, throat + Vec2{-40, -18}, throat + Vec2{18, -30},
                              throat + Vec2{60, -16}, throat + Vec2{half, 14}});
    // Goes by the order of the enumerators in Age. The plate shares the chain's knots along its
    // upper edge, where the cord is then drawn over it.
    if (stage.age >= Age::Night) {
        canvas.Solid({{{chain.At(0), kCorner},
                       chain.At(2),
                       {chain.At(4), kCorner},
                       throat + Vec2{78, -52},
                       {throat + Vec2{20, -96.0f - 5 * stage.step}, kCorner},
                       throat + Vec2{-56, -56}}},
                     stage.age == Age::Sun ? kGold : stage.accent, 6);
        PaintEmblem(canvas, stage, throat + Vec2{19, -68}, 14.0f + 2 * stage.step);
    }
    PaintCord(canvas, chain, stage.trim, 9);
    for (int i = 0; i < stage.step; ++i) {
        const float place = FromMiddle(i, stage.step);
        // A place of 0 falls on the chain's middle knot, at 2. The emblem is 20 there and 17.5 one
        // place to either side.
        PaintEmblem(canvas, stage, chain.At(2 + place * 0.72f) - Vec2{0, 5}, 20 - 2.5f * std::abs(place));
    }
}

}  // namespace

void PaintBody(Canvas& canvas, const Stage& stage) {
    const Build build(stage);
    const Vec2 legScale{stage.Grown(0.92f, 1.3f)};
    PaintTail(canvas, stage);
    // The shell goes over the torso and hides its foot, so these levels have no legs. Level 2 has
    // a lower shell and two feet in front of it, at x = -92 and 92.
    if (stage.level <= 2) {
        PaintTorso(canvas, stage, build);
        PaintShell(canvas, stage.level == 1 ? 124 : 96);
        for (int side = -1; stage.level == 2 && side <= 1; side += 2) {
            canvas.At({side * 92.0f, 0}, 0, {0.85f, 0.85f}, [&] { PaintFoot(canvas, stage); });
        }
        return;
    }
    // Painted before the torso and a tenth smaller than the other leg, so it looks farther away.
    canvas.At({build.hip * 0.8f, 6}, 0, legScale * 0.9f, [&] { PaintLeg(canvas, stage); });
    PaintTorso(canvas, stage, build);
    canvas.At({-build.hip * 0.66f, 0}, 0, legScale, [&] { PaintLeg(canvas, stage); });

    const Vec2 throat = build.neck - Vec2{0, stage.Grown(72, 74)};
    if (stage.age != Age::Hatchling) {
        PaintNecklace(canvas, stage, throat);
    } else if (stage.step >= 4) {
        PaintNeckerchief(canvas, stage, throat);
    }
}

}  // namespace tilewyrm::art
