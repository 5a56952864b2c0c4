/*
 * Turns shapes into the text of an SVG picture. Every drawn path goes through Trace, which applies
 * the current transform, writes the path data and widens the painted bounds. Elements are appended
 * to body in the order of the calls, so later ones lie on top, while gradients gather in
 * definitions under a running number. Svg joins the two inside a frame, which callers take from
 * Extent or ExtentAround once the painting is done. Shapes have y pointing up and SVG has it
 * pointing down, so y changes sign when it is written.
 */
#include "dragon-art/Canvas.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/common.hpp>

namespace tilewyrm::art {
namespace {

/// Half units are finer than any screen shows, and keep the files small.
float Rounded(float value) {
    // Adding 0 turns a negative zero into a plain one: -0.2 rounds to -0, which would be printed
    // with its sign. 3.3 becomes 3.5.
    return std::round(value * 2) / 2 + 0.0f;
}

std::string Pair(Vec2 point) {
    return fmt::format("{} {}", Rounded(point.x), Rounded(-point.y));
}

std::string Opacity(float opacity) {
    // Full opacity is SVG's default, so the attribute is left out.
    return opacity < 1 ? fmt::format(R"( opacity="{:.2f}")", opacity) : "";
}

}  // namespace

// Mixes red, green and blue separately; halfway between 00 and ff is 80. The share must lie within
// 0 and 1, or a channel could spill into its neighbour.
Rgb Mix(Rgb from, Rgb to, float share) {
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](Rgb colour) { return static_cast<float>(colour >> shift & 0xff); };
        mixed |= static_cast<Rgb>(std::lround(std::lerp(channel(from), channel(to), share))) << shift;
    }
    return mixed;
}

void Canvas::Fill(const Shape& shape, Rgb colour, float opacity) {
    body += fmt::format("<path d=\"{}\" fill=\"#{:06x}\"{}/>\n", Trace(shape, 0).data, colour, Opacity(opacity));
}

void Canvas::Shade(const Shape& shape, Rgb top, Rgb bottom) {
    const Traced path = Trace(shape, 0);
    body += fmt::format("<path d=\"{}\" fill=\"{}\"/>\n", path.data, Gradient(path.bounds, top, bottom));
}

void Canvas::Glow(Vec2 centre, float radius, Rgb colour, float opacity) {
    const Vec2 at = transform.Apply(centre);
    const auto circle = fmt::format(R"(cx="{}" cy="{}" r="{}")", Rounded(at.x), Rounded(-at.y), Rounded(radius));
    painted = painted.Including(at - radius).Including(at + radius);
    // The colour keeps its full strength up to 0.35 of the radius, then fades to nothing at the
    // rim.
    definitions += fmt::format(
        "<radialGradient id=\"g{0}\" gradientUnits=\"userSpaceOnUse\" {1}>"
        "<stop offset=\".35\" stop-color=\"#{2:06x}\" stop-opacity=\"{3:.2f}\"/>"
        "<stop offset=\"1\" stop-color=\"#{2:06x}\" stop-opacity=\"0\"/></radialGradient>\n",
        ++gradients, circle, colour, opacity);
    body += fmt::format("<circle {} fill=\"url(#g{})\"/>\n", circle, gradients);
}

void Canvas::Stroke(const Shape& shape, Rgb colour, float width, float opacity) {
    // Half of a line's width lies outside its path, so that much is added to the painted bounds:
    // 3.5 for a width of 7.
    body += fmt::format("<path d=\"{}\" stroke=\"#{:06x}\" stroke-width=\"{:.3g}\"{}/>\n", Trace(shape, width / 2).data,
                        colour, width, Opacity(opacity));
}

void Canvas::Solid(const Shape& shape, const Material& material, float outline) {
    const Traced path = Trace(shape, outline / 2);
    body += fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"#{:06x}\" stroke-width=\"{:.3g}\"/>\n", path.data,
                        Gradient(path.bounds, material.light, material.dark), material.line, outline);
}

void Canvas::At(Vec2 origin, float degrees, Vec2 scale, const std::function<void()>& paint) {
    const Transform outer = transform;
    // The inner transform applies first, then the outer one, so nested calls build on each other.
    // It moves points and is not written to the file, which is why line widths do not scale. The
    // outer one must come back after paint, or later shapes would be misplaced.
    transform = outer * Transform::From(origin, degrees, scale);
    paint();
    transform = outer;
}

Rect Canvas::Extent() const {
    // The two spare units leave room for coordinates rounded to half units and for bounds that
    // come from samples.
    return {glm::floor(painted.min - 2.0f), glm::ceil(painted.max + 2.0f)};
}

Rect Canvas::ExtentAround(Vec2 pivot) const {
    const Rect extent = Extent();
    // Each side of the pivot asks for its own size and the larger wins. An extent of -30 to 50
    // with a pivot of 0.25 needs 120 and 66.7, so the frame runs from -30 to 90. The pivot must
    // lie strictly between 0 and 1, as both shares are divisors.
    const Vec2 size = glm::ceil(glm::max(-extent.min / pivot, extent.max / (1.0f - pivot)));
    return {-size * pivot, size * (1.0f - pivot)};
}

std::string Canvas::Svg(const Rect& frame) const {
    const Vec2 size = glm::round(frame.Size());
    // The shift brings the frame's upper left corner to 0, 0, where the view box begins.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<g transform=\"translate({2:.1f} {3:.1f})\" fill=\"none\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">\n<defs>\n{4}</defs>\n{5}</g>\n</svg>\n",
        size.x, size.y, -frame.min.x, frame.max.y, definitions, body);
}

Canvas::Traced Canvas::Trace(const Shape& shape, float margin) {
    // A shape needs at least one knot, since the path starts at the front one.
    Traced path{"M" + Pair(transform.Apply(shape.knots.front().at))};
    for (int i = 0; i < shape.Segments(); ++i) {
        const auto [from, out, in, to] = shape.Segment(i);
        // Handles that coincide with their knots make a straight segment, which has a shorter
        // command than a curve.
        path.data += from == out && in == to ? "L" + Pair(transform.Apply(to))
                                             : fmt::format("C{} {} {}", Pair(transform.Apply(out)),
                                                           Pair(transform.Apply(in)), Pair(transform.Apply(to)));
        // The bounds take in five points of each segment, not the exact curve.
        for (const float step : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            path.bounds = path.bounds.Including(transform.Apply(shape.At(static_cast<float>(i) + step)));
        }
    }
    path.data += shape.closed ? "Z" : "";
    painted = painted.Including(path.bounds.min - margin).Including(path.bounds.max + margin);
    return path;
}

std::string Canvas::Gradient(const Rect& over, Rgb top, Rgb bottom) {
    // The gradient uses the same coordinates as the traced path, so it runs from that shape's top
    // edge to its bottom edge wherever the shape was placed.
    definitions += fmt::format(
        "<linearGradient id=\"g{}\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"{}\" x2=\"0\" "
        "y2=\"{}\"><stop offset=\"0\" stop-color=\"#{:06x}\"/>"
        "<stop offset=\"1\" stop-color=\"#{:06x}\"/></linearGradient>\n",
        ++gradients, Rounded(-over.max.y), Rounded(-over.min.y), top, bottom);
    return fmt::format("url(#g{})", gradients);
}

}  // namespace tilewyrm::art
