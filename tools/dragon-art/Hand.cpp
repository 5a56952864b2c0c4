/*
 * Paints one arm with its claws, and the ornaments that the dragon's level has earned. The arm is
 * a tapering limb from the shoulder at the origin to the paw, and bands and emblems are placed by
 * their position along it. A hatchling gets a few simple bands and returns early; later ages get a
 * row of bracelets, and from the crystal age on a shoulder plate covers the root.
 */
#include "dragon-art/Parts.h"

namespace tilewyrm::art {
namespace {

void PaintPauldron(Canvas& canvas, const Stage& stage) {
    // Step 1 has a bare plate. At step 3 the two spikes turn 35 and 69 degrees, 17 to either side
    // of 52.
    const int spikes = stage.step - 1;
    for (int i = 0; i < spikes; ++i) {
        const float turn = 52 + FromMiddle(i, spikes) * 34;
        canvas.At(Heading(turn) * 36.0f, turn, [&] { canvas.Solid(Thorn(24, 34), stage.accent, Canvas::kDetail); });
    }
    canvas.At({-2, 2}, 28, [&] {
        const Shape plate{{{-50, -16, kCorner}, {-36, 26}, {0, 42}, {36, 26}, {50, -16, kCorner}, {0, -28}}};
        canvas.Solid(plate, stage.trim, 6);
        canvas.Fill(Crescent(plate, 0.3f, 2.2f, 8, 8), kWhite, 0.7f);
        PaintCord(canvas, Line({{-48, -16}, {0, -27}, {48, -16}}), stage.accent, 7);
    });
    PaintEmblem(canvas, stage, {-4, 8}, 17);
}

}  // namespace

void PaintHand(Canvas& canvas, const Stage& stage) {
    const Vec2 paw = stage.Grown({62, -42}, {84, -70});
    const Limb arm{Line({{0, 0}, paw * Vec2{0.4f, 0.68f}, paw}), stage.Grown(25, 33), stage.Grown(27, 31)};
    const auto forEachFinger = [&](const std::function<void()>& paint) {
        for (const float turn : {-42.0f, 0.0f, 42.0f}) {
            const float heading = arm.Heading(1) + turn;
            canvas.At(paw + Heading(heading) * arm.tipRadius, heading, paint);
        }
    };
    const Material& claw = stage.age == Age::Sun ? kGold : kIvory;
    // The claws come before the arm, so that its outline covers their roots.
    forEachFinger([&] { canvas.Solid(Thorn(17, stage.Grown(12, 28), -2), claw, Canvas::kDetail); });

    const Shape outline = arm.Outline();
    canvas.Shade(outline, Mix(stage.hide.light, stage.hide.dark, 0.25f), Mix(stage.hide.light, stage.hide.dark, 0.7f));
    canvas.Fill(arm.Streak(0, 1, -1, -0.45f), stage.hide.line, 0.16f);
    canvas.Stroke(outline, stage.hide.line);

    if (stage.age == Age::Hatchling) {
        if (stage.step >= 2) {
            canvas.Solid(arm.Band(stage.step >= 4 ? 0.5f : 0.64f, 0.82f, 1.1f), stage.trim, Canvas::kDetail);
        }
        if (stage.step == 5) canvas.Solid(arm.Band(0.3f, 0.42f, 1.1f), stage.accent, Canvas::kDetail);
        if (stage.step >= 3) PaintEmblem(canvas, stage, arm.At(0.68f), 9.0f + stage.step * 1.5f);
        return;
    }
    // Runs from the shoulder towards the paw. Bands are 0.15 long but 0.13 apart, so each later
    // one overlaps the one before: the last two end at 0.77 and 0.9.
    for (int i = stage.step - 1; i >= 0; --i) {
        const float to = 0.9f - 0.13f * i;
        canvas.Solid(arm.Band(to - 0.15f, to, 1.14f), i % 2 == 0 ? stage.trim : stage.accent, Canvas::kDetail);
    }
    PaintEmblem(canvas, stage, arm.At(0.8f), 16);
    if (stage.age >= Age::Crystal) PaintPauldron(canvas, stage);
}

}  // namespace tilewyrm::art
