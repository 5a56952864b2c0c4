/*
 * Paints the head without its eyes, from back to front: mane, fins and crest first, so that the
 * skull hides their roots, then the hide, cheek, muzzle and headgear. The origin is the centre of
 * the head. The level decides what is worn on top: pieces of eggshell or an emblem for a
 * hatchling, a circlet in the middle ages, a crown in the last. Shadows and highlights refer to
 * knots of the skull by number, so the skull's knots and those ranges must change together.
 */
#include "dragon-art/Parts.h"

#include <cmath>

namespace tilewyrm::art {
namespace {

constexpr Rgb kBlush = 0xff4f7b;
constexpr Material kMouth{0x7c2236, 0xa83048, 0x7c2236};
constexpr Rgb kTongue = 0xff8fa0;

/// A webbed ear that points left.
void PaintFin(Canvas& canvas, const Stage& stage) {
    // Three rays up to level 15, four from level 16.
    const int rays = 3 + stage.level / 16;
    const float length = stage.Grown(84, 136);
    const float gap = stage.Grown(30, 26);
    // Ray 0 is the longest and points up and to the left; later rays turn down by `gap` and lose
    // 11% of the length apiece. Fractional rays give points between the tips.
    const auto tip = [&](float ray) { return Heading(48 + gap * ray) * length * (1 - 0.11f * ray); };
    Shape fin{{{{14, -34}, kCorner}}};
    // Goes from the lowest ray to the top one, which keeps the outline clockwise.
    for (int ray = rays - 1; ray >= 0; --ray) {
        fin.knots.emplace_back(tip(ray), kCorner);
        // The web dips to 84% of the reach halfway between two tips. After ray 0 there is no
        // further tip, so a low point beyond it leads back to the root.
        fin.knots.emplace_back(ray > 0 ? tip(ray - 0.5f) * 0.84f : tip(-0.7f) * 0.55f);
    }
    fin.knots.emplace_back(20, 30, kCorner);
    canvas.Solid(fin, stage.accent);
    for (int ray = 1; ray < rays; ++ray) {
        canvas.Stroke(Line({{0, 0}, tip(ray) * 0.9f}), stage.accent.line, Canvas::kDetail, 0.4f);
    }
}

/// The ruff of spikes that an old dragon wears behind its jaw.
void PaintMane(Canvas& canvas, const Stage& stage) {
    // The first pair appears at level 17 and the fourth at level 29. Below 17 the count is zero or
    // negative and the loop does not run. Counting down paints the lowest spikes first, so the
    // upper ones overlap them.
    for (int i = std::min((stage.level - 13) / 4, 4); i > 0; --i) {
        for (const float side : {1.0f, -1.0f}) {
            const float turn = side * (104 + 15.0f * i);
            canvas.At(Heading(turn) * Vec2{side > 0 ? 166 : 156, 142}, turn,
                      [&] { canvas.Solid(Thorn(60, stage.Grown(40, 82) - 6.0f * i, -12 * side), stage.accent); });
        }
    }
}

void PaintMuzzle(Canvas& canvas, const Stage& stage) {
    const Shape chin{{{14, -88, kCorner},
                      {84, -100},
                      {150, -96},
                      {205, -88, kCorner},
                      {160, -141},
                      {50, -160},
                      {-44, -155, kCorner},
                      {-26, -116}}};
    canvas.Shade(chin, stage.belly.light, stage.belly.dark);
    const Shape snout{{{14, -86}, {48, -48}, {110, -40}, {170, -32}, {206, -56}, {200, -88}, {150, -97}, {84, -100}}};
    canvas.Shade(snout, Mix(stage.hide.light, kWhite, 0.22f), Mix(stage.hide.light, stage.hide.dark, 0.4f));
    canvas.Stroke(Line({{76, -42}, {126, -37}, {172, -27}}), stage.hide.line, Canvas::kDetail, 0.5f);
    canvas.At({104, -64}, -25, [&] { canvas.Fill(Oval({}, 9, 6), stage.hide.line); });
    canvas.At({168, -57}, 30, [&] { canvas.Fill(Oval({}, 8, 5), stage.hide.line); });

    canvas.Solid({{{44, -97, kCorner}, {90, -102}, {142, -98, kCorner}, {126, -128}, {92, -140}, {58, -127}}}, kMouth,
                 Canvas::kDetail);
    canvas.Fill({{{65, -129, kCorner}, {92, -118}, {120, -130, kCorner}, {92, -138}}}, kTongue);
    const auto fang = [&](Vec2 at) {
        canvas.At(at, 180, [&] { canvas.Fill(Thorn(17, stage.Grown(12, 19)), kWhite); });
    };
    fang({63, -104});
    if (stage.level >= 3) {
        fang({124, -104});
    }
    // The lip line comes last, because it covers the roots of the fangs and the upper edge of the
    // mouth.
    canvas.Stroke(Line({{12, -82}, {38, -96}, {90, -102}, {146, -98}, {176, -91}}), stage.hide.line, 6);
}

void PaintShellCap(Canvas& canvas, float size) {
    canvas.At({-4, 138}, 9, Vec2{size}, [&] {
        const Shape cap{{{-92, -14, kCorner},
                         {-66, 42},
                         {0, 72},
                         {66, 42},
                         {92, -14, kCorner},
                         {62, 2, kCorner},
                         {36, -28, kCorner},
                         {6, -2, kCorner},
                         {-26, -30, kCorner},
                         {-56, -2, kCorner}}};
        canvas.Solid(cap, kIvory, 6);
        canvas.Fill(Oval({32, 34}, 16, 12), kSpeckle);
        canvas.Fill(Oval({-38, 26}, 11, 9), kSpeckle);
        canvas.Fill(Oval({-6, 50}, 7, 6), kSpeckle);
    });
}

void PaintCrest(Canvas& canvas, const Stage& stage, int spikes) {
    for (int i = 0; i < spikes; ++i) {
        // Three spikes get places -1, 0 and 1: the outer two stand 3 units lower, are 12 shorter
        // and tilt 17 degrees away from the middle.
        const float place = FromMiddle(i, spikes);
        canvas.At({10 + place * 36, 152 - place * place * 3}, -place * 17,
                  [&] { canvas.Solid(Thorn(46, stage.Grown(50, 84) - std::abs(place) * 12, -6), stage.accent); });
    }
}

void PaintCrown(Canvas& canvas, const Stage& stage) {
    const int points = 2 + stage.step;
    const float half = 58 + 7.0f * stage.step;
    const auto peak = [&](int i) {
        // Runs from -1 at the left point to 1 at the right one. There are at least three points,
        // at step 1, so the divisor is not zero.
        const float across = FromMiddle(i, points) / (points - 1) * 2;
        return Vec2{across * half * 1.2f, 70 + 8.0f * stage.step - across * across * 26};
    };
    // The base runs from right to left and the peaks below are added from left to right, so the
    // outline is closed clockwise.
    Shape crown{{{half, 0, kCorner}, {0, -12}, {-half, 0, kCorner}}};
    for (int i = 0; i < points; ++i) {
        crown.knots.emplace_back(peak(i), kCorner);
        if (i + 1 < points) {
            // The factors apply to the sum of two peaks, so 0.5 would be their midpoint. At step 1
            // the peaks at (-78, 52) and (0, 78) give a valley near (-37, 38).
            crown.knots.emplace_back((peak(i) + peak(i + 1)) * Vec2{0.47f, 0.29f}, kCorner);
        }
    }
    canvas.Solid(crown, kGold, 6);
    for (int i = 0; i < points; ++i) canvas.Solid(Oval(peak(i), 10, 10), kRuby, Canvas::kDetail);
    PaintCord(canvas, Line({{-half, 2}, {0, -8}, {half, 2}}), kGold, 13);
    PaintEmblem(canvas, stage, {0, 14}, 23);
}

void PaintCirclet(Canvas& canvas, const Stage& stage) {
    const Shape band = Line({{-122, 114}, {-54, 108}, {22, 100}, {80, 108}, {120, 116}});
    PaintCord(canvas, band, stage.trim, 9);
    if (stage.age == Age::Meadow) {
        // Positions count the band's five knots, from 0 to 4: two leaves lie near the left end and
        // two near the right, tilted opposite ways.
        for (const float t : {0.1f, 0.7f, 3.1f, 3.7f}) PaintLeaf(canvas, band.At(t), t < 2 ? 55 : -55, 40);
    }
    for (int i = 0; i < stage.step; ++i) {
        const float place = FromMiddle(i, stage.step);
        // One emblem per step, largest in the middle. With five, the outermost sit at x -74 and
        // 114 with radius 17 against 26 at the centre.
        PaintEmblem(canvas, stage, {20 + place * 47, 106 + std::abs(place) * 4}, 26 - std::abs(place) * 4.5f);
    }
}

void PaintHatchlingTop(Canvas& canvas, const Stage& stage) {
    if (stage.level == 1) {
        PaintShellCap(canvas, 1);
    } else if (stage.level == 2) {
        // The inner scale also shrinks the offset that PaintShellCap applies itself, from 138 to
        // about 86, so the outer move lifts the small cap back to the top of the head.
        canvas.At({-16, 58}, 4, [&] { canvas.At({}, 0, {0.62f, 0.62f}, [&] { PaintShellCap(canvas, 1); }); });
    } else if (stage.level == 5) {
        PaintEmblem(canvas, stage, {24, 104}, 20);
    }
}

}  // namespace

void PaintHead(Canvas& canvas, const Stage& stage) {
    PaintMane(canvas, stage);
    canvas.At({-156, 4}, 0, [&] { PaintFin(canvas, stage); });
    canvas.At({146, 24}, 0, {-0.8f, 0.9f}, [&] { PaintFin(canvas, stage); });
    if (stage.age != Age::Sun) {
        // A hatchling grows its crest one spike per level, from none at level 1 to three at level
        // 4. The last age has none, as the crown stands there.
        PaintCrest(canvas, stage, stage.age == Age::Hatchling ? std::min(stage.level - 1, 3) : 3);
    }

    const Shape skull{{{0, 158},
                       {100, 134},
                       {158, 68},
                       {174, -16},
                       {207, -52},
                       {202, -98},
                       {158, -143},
                       {50, -161},
                       {-76, -150},
                       {-160, -102},
                       {-186, -24},
                       {-166, 70},
                       {-100, 134}}};
    // Knots 6.5 to 11.5 run from below the muzzle along the jaw and up the left side. The
    // highlight that follows covers the upper left, up to just before the top knot.
    PaintHide(canvas, stage, skull, 6.5f, 11.5f, 26);
    canvas.Fill(Crescent(skull, 10.9f, 12.7f, 17, 16), kWhite, 0.4f);
    canvas.Glow({-106, -84}, 44, kBlush, 0.55f);
    PaintMuzzle(canvas, stage);
    // The cheek glow and the muzzle have painted over the line that PaintHide drew, so it is
    // stroked again.
    canvas.Stroke(skull, stage.hide.line);
    if (stage.level >= 4) {
        for (const Vec2 freckle : {Vec2{-126, -74}, Vec2{-100, -88}, Vec2{-122, -98}}) {
            canvas.Fill(Oval(freckle, 5.5f, 5.5f), stage.belly.light, 0.9f);
        }
    }

    if (stage.age == Age::Hatchling) {
        PaintHatchlingTop(canvas, stage);
    } else if (stage.age == Age::Sun) {
        canvas.At({10, 128}, 0, [&] { PaintCrown(canvas, stage); });
    } else {
        PaintCirclet(canvas, stage);
    }
}

}  // namespace tilewyrm::art
