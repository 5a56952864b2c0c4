/*
 * Draws a table of gems as SVG pictures, packs them into a zip archive in memory and encrypts the
 * result. Each gem is a polygon on an ellipse, described only by its corners, turn, radii and
 * colours. Draw puts together the outline from Ring and the shaded sides from Facet, and both get
 * their points from Corner, so they meet exactly.
 */
#include "sample-bundle/SampleBundle.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/codec/Aes.h"
#include "engine/codec/Zip.h"
#include "engine/core/Geometry.h"

namespace tilewyrm {
namespace {

struct Gem {
    const char* name;
    int corners;
    /// Where the first corner points, in degrees clockwise from the right.
    float turn;
    Vec2 radius;
    const char* light;
    const char* dark;
    const char* outline;
};

const std::array<Gem, 8> kGems = {{
    {"ruby", 6, 0, {56, 56}, "#ff9aa0", "#c23b4e", "#7a2136"},
    {"amber", 5, -90, {56, 56}, "#ffe887", "#e0901a", "#8a4f10"},
    {"emerald", 8, 22.5f, {46, 60}, "#b4ec86", "#4c9a2a", "#2c5f1b"},
    {"sapphire", 4, 0, {48, 58}, "#a5dcff", "#2f83c9", "#1d4e86"},
    {"amethyst", 6, 30, {44, 58}, "#cdb0ff", "#5d3fa0", "#3c2872"},
    {"topaz", 4, 45, {64, 64}, "#ffc98f", "#e0661a", "#8a3a10"},
    {"jade", 5, 90, {58, 54}, "#a8f2d8", "#22a07e", "#155f4d"},
    {"rose", 12, 15, {56, 56}, "#ffd0ea", "#e0609f", "#8a2a5c"},
}};

constexpr Vec2 kCentre{64, 64};
constexpr float kTableScale = 0.55f;

// A fractional corner gives a direction between two corners: 0.5 is the middle of the first side.
float CornerAngle(const Gem& gem, float corner) {
    return gem.turn + 360 * corner / static_cast<float>(gem.corners);
}

// A corner number equal to the number of corners adds a full turn and lands on the first corner
// again, so Facet needs no wrapping for the last side. Amber's corner 0 points to -90 degrees and
// comes out as "64,8 ". The trailing blank parts it from the next point.
std::string Corner(const Gem& gem, int corner, float scale) {
    const Vec2 point = kCentre + Direction(CornerAngle(gem, static_cast<float>(corner))) * gem.radius * scale;
    return fmt::format("{},{} ", std::lround(point.x), std::lround(point.y));
}

std::string Ring(const Gem& gem, float scale) {
    std::string points;
    for (int corner = 0; corner < gem.corners; ++corner) points += Corner(gem, corner, scale);
    return points;
}

/// A side facet is lit as far as it faces the upper left.
std::string Facet(const Gem& gem, int corner) {
    constexpr float kTowardLight = -120;
    // The x of this direction is the cosine of the angle between side and light: 1 facing it, -1
    // facing away. Ruby's first side faces 30 degrees, 150 from the light, so it gets the outline
    // colour at opacity 0.40.
    const float lit = Direction(CornerAngle(gem, static_cast<float>(corner) + 0.5f) - kTowardLight).x;
    // Runs along the outer edge and back along the inner one; another order would make the polygon
    // cross itself.
    const std::string points = Corner(gem, corner, 1) + Corner(gem, corner + 1, 1) +
                               Corner(gem, corner + 1, kTableScale) + Corner(gem, corner, kTableScale);
    return fmt::format(R"(<polygon points="{}" fill="{}" opacity="{:.2f}"/>)", points, lit > 0 ? "#fff" : gem.outline,
                       0.05f + 0.4f * std::abs(lit));
}

std::string Draw(const Gem& gem) {
    std::string facets;
    for (int corner = 0; corner < gem.corners; ++corner) facets += Facet(gem, corner);
    // The outline is used twice: filled beneath the facets, then stroked over them to cover their
    // outer edges.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="120">
<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="{1}"/></linearGradient>
<polygon points="{3}" fill="url(#g)"/>{4}
<polygon points="{3}" fill="none" stroke="{2}" stroke-width="6" stroke-linejoin="round"/>
<path d="M54 40 Q56 52 67 54 Q56 56 54 68 Q52 56 41 54 Q52 52 54 40Z" fill="#fff"/>
</svg>
)svg",
                       gem.light, gem.dark, gem.outline, Ring(gem, 1), facets);
}

}  // namespace

std::string MakeSampleBundle(const std::string& key) {
    std::vector<Zip::Entry> entries;
    for (const Gem& gem : kGems) entries.push_back({fmt::format("assets/treasures/{}.svg", gem.name), Draw(gem)});
    return Aes::Encrypt(key, Zip::Pack(entries));
}

}  // namespace tilewyrm
