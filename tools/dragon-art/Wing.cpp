/*
 * Draws one wing of a dragon for a given stage. The stage's level fixes a wrist and a set of
 * finger tips, and every other part is placed from these few points, so membrane, plumes, emblems
 * and bones stay aligned as the wing grows. PaintWing lays the parts down from back to front, and
 * each covers what was painted before it, so the order of its calls is part of the picture.
 */
#include "dragon-art/Parts.h"

#include "arena/dragon/DragonAnatomy.h"

#include <glm/common.hpp>

namespace tilewyrm::art {
namespace {

/// The bones of a wing: an arm from the root to the wrist, and fingers that fan out from there.
struct WingFrame {
    Vec2 wrist;
    std::vector<Vec2> tips;
};

WingFrame FrameOf(const Stage& stage) {
    const float reach = DragonAnatomy::WingReach(stage.level) - 14;
    // Three points, each moving from its young to its grown place, give the curve on which all the
    // finger tips lie.
    const Shape rim =
        Line({stage.Grown({-1, 0.36f}, {-0.98f, 0.92f}) * reach, stage.Grown({-0.88f, 0.02f}, {-1, 0.36f}) * reach,
              stage.Grown({-0.56f, -0.16f}, {-0.6f, -0.08f}) * reach});
    WingFrame frame{stage.Grown({-0.56f, 0.5f}, {-0.46f, 0.72f}) * reach, {}};
    // Three fingers up to level 10, four up to level 20, five beyond. They are spread evenly over
    // the rim from 0 to 2: four fingers stand at 0, 0.67, 1.33 and 2.
    const int fingers = 3 + (stage.level > 10) + (stage.level > 20);
    for (int i = 0; i < fingers; ++i) {
        frame.tips.push_back(rim.At(2.0f * i / (fingers - 1)));
    }
    return frame;
}

/// The middle of a finger, which arches outwards.
Vec2 Knuckle(const WingFrame& frame, Vec2 tip) {
    const Vec2 along = tip - frame.wrist;
    // The offset is the finger turned by a right angle, at 11% of its length. With the wrist at
    // (0, 0) and a tip at (-100, 0), the middle is (-50, 11).
    return frame.wrist + along * 0.5f + Vec2{along.y, -along.x} * 0.11f;
}

// The low point of the membrane's edge between two tips: their midpoint, drawn 17% of the way
// towards the wrist.
Vec2 Scallop(const WingFrame& frame, Vec2 from, Vec2 to) {
    return glm::mix((from + to) / 2.0f, frame.wrist, 0.17f);
}

void PaintMembrane(Canvas& canvas, const Stage& stage, const WingFrame& frame) {
    Shape membrane{{{0, 0, kCorner}, {frame.wrist, kCorner}, Knuckle(frame, frame.tips.front())}};
    std::vector<Vec2> edge = frame.tips;
    // The membrane ends at the body as if at one more tip, which gives the last finger a panel
    // behind it too.
    edge.emplace_back(0, -50);
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        membrane.knots.emplace_back(edge[i], kCorner);
        membrane.knots.emplace_back(Scallop(frame, edge[i], edge[i + 1]));
    }
    membrane.knots.emplace_back(edge.back(), kCorner);
    canvas.Solid(membrane, {stage.accent.light, stage.accent.dark, stage.hide.line});
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        // The fold reaches halfway from the tip to the scallop, so the shade darkens only one side
        // of each finger.
        const Vec2 fold = glm::mix(edge[i], Scallop(frame, edge[i], edge[i + 1]), 0.5f);
        canvas.Fill({{{frame.wrist, kCorner},
                      Knuckle(frame, edge[i]),
                      {edge[i], kCorner},
                      {fold, kCorner},
                      Knuckle(frame, fold)}},
                    stage.accent.line, 0.16f);
    }
}

/// Plumes that flare out between the fingers of the oldest wings.
void PaintPlumes(Canvas& canvas, const Stage& stage, const WingFrame& frame) {
    const Material plume = stage.age == Age::Sun ? kRuby : Material{0xd8f4ff, 0x8fb4ff, stage.accent.line};
    for (size_t i = 0; i + 1 < frame.tips.size(); ++i) {
        // Plumes grow from the scallops. Their bases reach back to -14, under the membrane that is
        // painted later.
        const Vec2 root = Scallop(frame, frame.tips[i], frame.tips[i + 1]);
        canvas.At(root, HeadingOf(root - frame.wrist), [&] {
            const float length = 36.0f + 5 * stage.step;
            canvas.Solid({{{-36, -14, kCorner},
                           {-14, length * 0.5f},
                           {-8, length, kCorner},
                           {20, length * 0.45f},
                           {36, -14, kCorner}}},
                         plume, 6);
        });
    }
}

void PaintEmblems(Canvas& canvas, const Stage& stage, const WingFrame& frame) {
    // A part at level 1 has no emblem yet, so the first age shows one fewer than its step.
    const int count = stage.age == Age::Hatchling ? stage.step - 1 : stage.step;
    const int panels = static_cast<int>(frame.tips.size()) - 1;
    for (int i = 0; i < count; ++i) {
        // Emblems fill one row across the panels, then a second. Five emblems on a wing with three
        // fingers, and so two panels, take two full rows and leave the fifth for the spot behind
        // the last finger.
        const int row = i / panels;
        const Vec2 rim = Scallop(frame, frame.tips[i % panels], frame.tips[i % panels + 1]);
        const Vec2 at = row < 2 ? glm::mix(rim, Knuckle(frame, rim), row == 0 ? 0.42f : 1.05f)
                                : glm::mix(frame.tips.back(), frame.wrist * 0.3f, 0.5f);
        // The second row sits nearer the wrist, where the panels are narrower, so its emblems are
        // smaller.
        PaintEmblem(canvas, stage, at, stage.Grown(10, 23) * (row == 1 ? 0.68f : 1));
    }
}

}  // namespace

void PaintWing(Canvas& canvas, const Stage& stage) {
    const WingFrame frame = FrameOf(stage);
    if (stage.age >= Age::Night) PaintPlumes(canvas, stage, frame);
    PaintMembrane(canvas, stage, frame);
    const auto finger = [&](Vec2 tip, float radius) {
        return Limb{Line({frame.wrist, Knuckle(frame, tip), tip}), radius, 3}.Outline();
    };
    // The first finger is left out here because it is painted together with the arm at the end.
    for (size_t i = 1; i < frame.tips.size(); ++i) {
        if (stage.level > 10) {
            canvas.Solid(finger(frame.tips[i], stage.Grown(4, 9)), stage.hide, 3.5f);
        } else {
            canvas.Stroke(Line({frame.wrist, Knuckle(frame, frame.tips[i]), frame.tips[i]}), stage.hide.line, 4, 0.6f);
        }
    }
    PaintEmblems(canvas, stage, frame);
    if (stage.level >= 8) {
        canvas.At(frame.wrist, -8, [&] {
            canvas.Solid(Thorn(stage.Grown(18, 32), stage.Grown(22, 62), 8), stage.age == Age::Sun ? kGold : kIvory, 5);
        });
    }

    // The arm and the first finger share one outline, drawn beneath both.
    const float thickness = stage.Grown(8, 15);
    // The arm tapers to the thickness with which the first finger starts, so the two meet evenly
    // at the wrist.
    const Limb arm{Line({{0, 0}, frame.wrist * Vec2{0.58f, 0.42f}, frame.wrist}), thickness * 1.5f, thickness};
    const std::array bones{arm.Outline(), finger(frame.tips.front(), thickness)};
    // Both strokes come before either fill, or the outline of one bone would cut across the other
    // at the wrist.
    for (const Shape& bone : bones) canvas.Stroke(bone, stage.hide.line, 12);
    for (const Shape& bone : bones) canvas.Fill(bone, stage.hide.dark);
}

}  // namespace tilewyrm::art
