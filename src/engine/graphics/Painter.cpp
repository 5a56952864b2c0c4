/*
 * Turns fills, sprites and meshes into display list commands in window pixels. Rectangles that
 * pass IsVisible are set on whole pixels by AddQuad, while meshes are transformed vertex by
 * vertex; both end in Add, which clips, fingerprints and appends the command. No art is rasterised
 * during these calls: a picture that the cache lacks is ordered there and made later.
 */
#include "engine/graphics/Painter.h"

#include <glm/trigonometric.hpp>

#include "engine/graphics/DisplayList.h"

namespace tilewyrm {
namespace {

// Larger art is rasterised at this size and stretched to its place.
constexpr float kMaxPictureSide = 4096;
/// In software, places are counted in 16 bits.
constexpr float kMaxDrawnSide = 12000;
constexpr float kLeastAlpha = 1 / 255.f;
// In degrees. At this angle the ends of a 1000-pixel side are less than half a pixel out of line
// with its middle, so smaller turns are drawn upright.
constexpr float kLeastAngle = 0.05f;
/// The smooth edge of a turned picture reaches this many pixels beyond it.
constexpr float kTurnedMargin = 1;

SDL_Color ToSdl(Color color) {
    const uint32_t packed = color.Packed();
    return {Uint8(packed >> 24), Uint8(packed >> 16), Uint8(packed >> 8), Uint8(packed)};
}

bool IsDrawable(const Rect& extent, const Rect& clip) {
    // An infinite or NaN size fails these comparisons, so it is never drawn.
    return extent.Size().x < kMaxDrawnSide && extent.Size().y < kMaxDrawnSide && !extent.Intersection(clip).Empty();
}

bool IsUpright(const Transform& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

}  // namespace

void Painter::Fill(const Rect& rect, Color color, const DrawState& state) {
    if (!IsVisible(rect, color, state)) return;
    // AddQuad turns only quads that have a picture, so a turned or skewed plain fill goes as two
    // triangles instead.
    if (IsUpright(state.transform)) return AddQuad(nullptr, rect, color, state);
    Mesh quad;
    quad.AddQuad({rect.min, color}, {rect.At({0, 1}), color}, {rect.max, color}, {rect.At({1, 0}), color});
    DrawMesh(quad, state);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const DrawState& state,
                         const Rect& crop) {
    if (!sprite) return;
    Draw(
        Hash(sprite.Id(), crop), rect, color, state, [=](Pixels size) { return sprite.Rasterise(size, crop); }, true,
        &sprite, crop);
}

// The slices are put together once, because plain copies are what the software renderer does fast.
void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color color,
                         const DrawState& state) {
    // Runs later in the frame or on another thread, so it captures copies, the state included.
    const auto slice = [=](Pixels size) {
        const Border border = sprite.GetBorder();
        // On an axis where the whole sprite does not fit, or has no border, it is simply scaled.
        Vec2 scale = state.detail * borderScale;
        for (const int axis : {0, 1}) {
            const float total = border.Total()[axis];
            // With borders of 40 units in total at scale 2, a side of 60 pixels cannot hold their
            // 80, so the sprite is scaled to those 60 pixels on this axis.
            if (total == 0 || total * scale[axis] >= size[axis]) scale[axis] = size[axis] / sprite.NativeSize()[axis];
        }
        const Surface whole =
            sprite.Rasterise(glm::clamp(glm::round(sprite.NativeSize() * scale), 1.f, kMaxPictureSide));
        return NineSlice(*whole, glm::round(border.topLeft * scale), glm::round(border.bottomRight * scale), size);
    };
    // Border scale and detail alter the borders even where the picture's size stays the same, so
    // both must be part of the key.
    Draw(Hash(sprite.Id(), borderScale, state.detail), rect, color, state, slice, true);
}

void Painter::DrawMesh(const Mesh& mesh, const DrawState& state, const Sprite& sprite) {
    if (mesh.indices.empty()) return;
    // Vertices are stored once for each index, not shared, so a quad takes six.
    DrawCommand command{.shape = DrawCommand::Shape::Triangles,
                        .color = ToSdl({}),
                        .firstVertex = static_cast<int>(list.vertices.size()),
                        .vertexCount = static_cast<int>(mesh.indices.size())};
    Hash shape;
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const int index : mesh.indices) {
        const Vertex& vertex = mesh.vertices.at(index);
        const Vec2 point = state.transform.Apply(vertex.position);
        // Vertices already added stay in the list, but no command refers to them; the next mesh
        // starts after them.
        if (!std::isfinite(point.x + point.y)) return;
        const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
        const Color color = vertex.color * state.tint;
        list.vertices.push_back({{point.x, point.y}, ToSdl(color), {uv.x, uv.y}});
        shape.Add(point, uv, color.Packed());
        extent = extent.Including(point);
    }
    if (!IsDrawable(extent, state.clip)) return;
    if (sprite) {
        const Pixels size = PixelsFor(sprite.NativeSize(), state);
        // The whole sprite is rasterised at its native size times the detail, whatever the
        // triangles cover, so meshes that show it at one detail share a picture.
        command.picture = &PictureOf(
            Hash(sprite.Id()), size, false, [=](Pixels wanted) { return sprite.Rasterise(wanted); },
            sprite.IsKeptAt(size) ? [=](Pixels wanted) { sprite.MakeAhead(wanted, {Vec2(0), Vec2(1)}); }
                                  : PictureCache::MakeAhead(),
            true);
    }
    Add(command, {extent.min - 1.f, extent.max + 1.f}, state.clip, shape);
}

Pixels Painter::PixelsFor(Vec2 units, const DrawState& state) {
    // At least one pixel a side, so that even 0.2 units at detail 1 has something to rasterise.
    return glm::clamp(glm::round(units * state.detail), 1.f, kMaxPictureSide);
}

bool Painter::IsVisible(const Rect& rect, Color color, const DrawState& state) {
    return color.a * state.tint.a >= kLeastAlpha && !rect.Empty() &&
           IsDrawable(state.transform.Apply(rect), state.clip);
}

void Painter::AddQuad(Picture* picture, const Rect& rect, Color color, const DrawState& state) {
    const Transform& transform = state.transform;
    const Vec2 centre = transform.Apply(rect.Centre());
    Vec2 size = rect.Size() * Vec2(Length(transform.x), Length(transform.y));
    // A picture within a pixel of its own size is copied as it is, which is both sharp and fast.
    if (picture && Length(size - Vec2(picture->size)) < 1) size = picture->size;
    size = glm::round(size);
    if (size.x < 1 || size.y < 1) return;
    // Halves go up on both sides of zero, -2.5 to -2 and 2.5 to 3, so something sliding across the
    // window's edge moves in even steps.
    const Vec2 corner = glm::floor(centre - size / 2.f + 0.5f);

    DrawCommand command{
        .picture = picture, .color = ToSdl(color * state.tint), .place = {corner.x, corner.y, size.x, size.y}};
    Rect extent{corner, corner + size};
    // Measured from where the y axis points, so mirroring in x does not count as a turn. Window y
    // runs down, hence the minus: an axis that points straight up gives 0, one that points right
    // gives 90.
    const float angle = glm::degrees(std::atan2(transform.y.x, -transform.y.y));
    if (picture && std::abs(angle) > kLeastAngle) {
        command.shape = DrawCommand::Shape::Turned;
        command.angle = angle;
        // Turned about the centre of the snapped rectangle, as that is the place the command
        // holds.
        const Rect turned = Transform::From(extent.Centre(), angle, Vec2(1)).Apply(Rect::Around(Vec2(0), size));
        extent = {turned.min - kTurnedMargin, turned.max + kTurnedMargin};
    }
    Add(command, extent, state.clip, Hash(corner, size, command.angle, std::bit_cast<uint32_t>(command.color)));
}

void Painter::Add(DrawCommand& command, const Rect& extent, const Rect& clip, Hash shape) {
    const Rect covered{glm::floor(extent.min), glm::ceil(extent.max)};
    // Clip edges are rounded rather than widened, so two clips that meet at 100.4 both end at 100
    // and share no pixel.
    const Rect visible = covered.Intersection({glm::round(clip.min), glm::round(clip.max)});
    if (visible.Empty()) return;
    const Pixels corner = visible.min, size = visible.Size();
    command.bounds = {corner.x, corner.y, size.x, size.y};
    command.clipped = visible != covered;
    // Damage takes commands with equal fingerprints for unchanged, so whatever alters the pixels
    // must go in here: the shape's own values, the visible part and the picture.
    command.fingerprint = shape.Add(visible, command.picture ? command.picture->key : 0).Value();
    list.commands.push_back(command);
}

}  // namespace tilewyrm
