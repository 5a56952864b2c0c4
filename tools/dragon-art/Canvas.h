#pragma once

#include "dragon-art/Shape.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tilewyrm::art {

/// 0xRRGGBB.
using Rgb = uint32_t;

Rgb Mix(Rgb from, Rgb to, float share);

/// What a thing is made of: it is painted from light at the top to dark at the bottom and outlined.
struct Material {
    Rgb light;
    Rgb dark;
    Rgb line;
};

/// Collects painted shapes and writes them as an SVG picture.
class Canvas {
public:
    static constexpr float kOutline = 7;
    static constexpr float kDetail = 4.5f;

    void Fill(const Shape& shape, Rgb colour, float opacity = 1);
    void Shade(const Shape& shape, Rgb top, Rgb bottom);
    void Glow(Vec2 centre, float radius, Rgb colour, float opacity);
    void Stroke(const Shape& shape, Rgb colour, float width = kOutline, float opacity = 1);
    void Solid(const Shape& shape, const Material& material, float outline = kOutline);
    /// Runs `paint` with the origin moved, turned counter-clockwise and scaled. Lines keep their width.
    void At(Vec2 origin, float degrees, Vec2 scale, const std::function<void()>& paint);
    void At(Vec2 origin, float degrees, const std::function<void()>& paint) { At(origin, degrees, {1, 1}, paint); }

    /// The smallest frame of whole units around everything painted.
    Rect Extent() const;
    /// The smallest such frame that has the origin at these fractions of its size.
    Rect ExtentAround(Vec2 pivot) const;
    std::string Svg(const Rect& frame) const;

private:
    static constexpr Rect kNothing{Vec2{1e9f}, Vec2{-1e9f}};

    struct Traced {
        std::string data;
        Rect bounds = kNothing;
    };

    Traced Trace(const Shape& shape, float margin);
    std::string Gradient(const Rect& over, Rgb top, Rgb bottom);

    Transform transform;
    Rect painted = kNothing;
    std::string definitions;
    std::string body;
    int gradients = 0;
};

}  // namespace tilewyrm::art
