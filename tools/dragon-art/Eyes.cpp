/*
 * Paints the dragon's two eyes, open or closed, around the centre of the head. Both painters share
 * one placement helper, so open and closed eyes sit in the same spots and the right eye comes out
 * narrower, as on a head turned to the right. An open eye is layered from the ball up to the lash,
 * while the stage sets its iris, its gleams and the tilt of its brow.
 */
#include "dragon-art/Parts.h"

namespace tilewyrm::art {
namespace {

constexpr Rgb kLash = 0x5a1f30;
constexpr Rgb kPupil = 0x2e1830;
// One entry more than there are ages, because PaintEye blends toward the next age's iris: the
// sixth age reads entries 5 and 6. The blend reaches 0.32 at step 5.
constexpr std::array<Rgb, 7> kIrises{0x2fc4c8, 0x5fd050, 0x38b4f4, 0xb070ff, 0x7f8cff, 0xffa820, 0xff7030};

/// Runs `paint` in each eye's place; `outward` is the direction away from the nose.
void ForBothEyes(Canvas& canvas, const std::function<void(float outward)>& paint) {
    canvas.At({-52, -6}, 0, [&] { paint(-1); });
    canvas.At({110, 8}, 0, {0.8f, 0.92f}, [&] { paint(1); });
}

void PaintEye(Canvas& canvas, const Stage& stage, float outward) {
    const auto age = static_cast<size_t>(stage.age);
    const Rgb iris = Mix(kIrises[age], kIrises[age + 1], (stage.step - 1) * 0.08f);
    const Shape ball = Oval({}, 52, 59);
    const Vec2 gaze{outward < 0 ? 6 : -1, 1};
    canvas.Solid(ball, {0xeadff0, kWhite, kLash}, Canvas::kDetail);
    canvas.Shade(Oval(gaze, 45, 53), Mix(iris, kPupil, 0.85f), iris);
    canvas.Fill(Crescent(Oval(gaze, 45, 53), 2.5f, 5.5f, 12, 4), Mix(iris, kWhite, 0.35f));
    canvas.Fill(Oval(gaze + Vec2{0, 4}, stage.Grown(32, 24), 37), kPupil);
    canvas.Fill(Oval(gaze + Vec2{-15, 21}, 17, 18), kWhite);
    if (stage.step >= 3) {
        PaintSparkle(canvas, gaze + Vec2{17, -15}, 7.0f + 2 * stage.step);
    } else {
        canvas.Fill(Oval(gaze + Vec2{17, -16}, 7, 7), kWhite);
    }
    if (stage.step % 2 == 0) {
        canvas.Fill(Oval(gaze + Vec2{-20, -8}, 4.5f, 4.5f), kWhite);
    }
    // An oval's knots start at the top, so -2.2 to 2.2 spans the upper rim. The negative inset
    // puts the lash 3 units outside the ball.
    canvas.Fill(Crescent(ball, -2.2f, 2.2f, 9, -3), kLash);

    // The brows of a hatchling are lifted in wonder; they level out with age.
    canvas.At({outward * 8, 76}, outward * stage.Grown(-16, 2), [&] {
        const float half = stage.Grown(13, 27);
        canvas.Stroke(Line({{-half, -2}, {0, 3}, {half, -2}}), stage.hide.line, stage.Grown(7, 9));
    });
}

}  // namespace

void PaintEyes(Canvas& canvas, const Stage& stage) {
    ForBothEyes(canvas, [&](float outward) { PaintEye(canvas, stage, outward); });
}

void PaintClosedEyes(Canvas& canvas) {
    ForBothEyes(canvas, [&](float) {
        canvas.Stroke(Line({{-42, -14}, {-22, 8}, {0, 14}, {22, 8}, {42, -14}}), kLash, 10);
    });
}

}  // namespace tilewyrm::art
