#pragma once

#include "dragon-art/Canvas.h"

namespace tilewyrm::art {

constexpr Rgb kWhite = 0xffffff;
/// The spots on the egg.
constexpr Rgb kSpeckle = 0x8fd8c8;
constexpr Material kGold{0xffe680, 0xf0a422, 0x96560f};
constexpr Material kSilver{0xffffff, 0xbcc6e6, 0x57598c};
constexpr Material kIvory{0xfffdf2, 0xf6dca6, 0x96643a};
constexpr Material kLeaf{0xa6e866, 0x58b032, 0x2f6b1c};
constexpr Material kRuby{0xff8f96, 0xdc3450, 0x861f38};

/// The six ages of a part, five levels each. An age brings new colours and a new emblem.
enum class Age { Hatchling, Meadow, Tide, Crystal, Night, Sun };

/// What a part level means for the drawing. The hide changes only slightly, so that parts of any ages belong together.
struct Stage {
    explicit Stage(int level);

    /// Between the measure of a newly hatched part and that of a fully grown one.
    float Grown(float young, float old) const;
    Vec2 Grown(Vec2 young, Vec2 old) const;

    int level;
    Age age;
    /// 1 to 5 within the age: how many emblems the part has earned.
    int step;
    Material hide;
    Material belly;
    /// Fins, spikes and wing membranes.
    Material accent;
    Material jewel;
    /// What jewels are set in.
    Material trim;
};

/// Paints the age's emblem: a heart, a flower, a pearl, a crystal, a star or a ruby.
void PaintEmblem(Canvas& canvas, const Stage& stage, Vec2 at, float radius);
void PaintSparkle(Canvas& canvas, Vec2 at, float radius);
void PaintLeaf(Canvas& canvas, Vec2 at, float degrees, float length, const Material& material = kLeaf);
/// A cord of the given material with a dark edge.
void PaintCord(Canvas& canvas, const Shape& line, const Material& material, float width);
/// Paints a shape in hide with a shadow along its outline from `shadeFrom` to `shadeTo`.
void PaintHide(Canvas& canvas, const Stage& stage, const Shape& shape, float shadeFrom, float shadeTo, float depth);

}  // namespace tilewyrm::art
