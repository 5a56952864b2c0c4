/*
 * Draws into a surface's memory by two routes: triangles go through an SdlTarget on a software
 * renderer, while pictures and plain fills are composited by pixman. Both write the same pixels,
 * so SDL's queued work must be flushed before pixman draws on. A picture gets its pixman image on
 * first use, in Ready or Draw, and that image is shared by later commands, so whatever one draw
 * sets on it the next must set again.
 */
#include "engine/graphics/SoftwareTarget.h"

#include <pixman.h>

#include <bit>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image Adopt(pixman_image_t* made) {
    if (!made) throw Error("cannot draw: pixman made no image");
    return {made, pixman_image_unref};
}

/// An image that shares the surface's pixels.
Image ViewOf(SDL_Surface& surface, bool opaque) {
    const SDL_PixelFormat& sdl = *surface.format;
    // The larger mask marks the higher byte: red at 0xFF0000 above blue at 0xFF gives ARGB.
    const int order = sdl.Rmask > sdl.Bmask ? PIXMAN_TYPE_ARGB : PIXMAN_TYPE_ABGR;
    // With no alpha bits pixman ignores the fourth byte and takes each pixel as opaque.
    const int alphaBits = opaque ? 0 : std::popcount(sdl.Amask);
    const auto format = PIXMAN_FORMAT(8 * sdl.BytesPerPixel, order, alphaBits, std::popcount(sdl.Rmask),
                                      std::popcount(sdl.Gmask), std::popcount(sdl.Bmask));
    // pixman does not own memory passed in this way, so the surface must outlive the image.
    return Adopt(pixman_image_create_bits(pixman_format_code_t(format), surface.w, surface.h,
                                          static_cast<uint32_t*>(surface.pixels), surface.pitch));
}

pixman_image_t* ImageOf(Picture& picture) {
    if (!picture.image) {
        // pixman blends premultiplied colour. The pixels are changed in place, and only while
        // there is no image yet, since a second pass would darken them again.
        if (!picture.opaque) Premultiply(*picture.pixels);
        picture.image = ViewOf(*picture.pixels, picture.opaque);
    }
    return picture.image.get();
}

Image Solid(SDL_Color color) {
    // Multiplies by alpha and widens 8 bits to 16, as 257 * 255 = 65535. A channel of 255 at alpha
    // 128 gives 32896.
    const auto channel = [&](int value) { return static_cast<uint16_t>(value * color.a * 257 / 255); };
    const pixman_color_t premultiplied{channel(color.r), channel(color.g), channel(color.b), channel(255)};
    return Adopt(pixman_image_create_solid_fill(&premultiplied));
}

/// Makes the image show the command's picture as it is drawn, with the top left of the command's bounds at the origin.
void Place(pixman_image_t* image, const DrawCommand& command) {
    const auto [x, y, width, height] = command.place;
    const Vec2 size{width, height}, own = command.picture->size;
    const Vec2 centre = Vec2(x - command.bounds.x, y - command.bounds.y) + size / 2.f;
    // pixman asks where in the picture a target pixel comes from, so this is the inverse of the
    // drawing, read from right to left: centre to origin, turn back, scale, move to the picture's
    // centre. For a 200x100 picture shown upright at 100x50, with bounds equal to place, (75, 25)
    // becomes (25, 0), then (50, 0), then (150, 50).
    const Transform toPicture = Transform::From(own / 2.f, 0, own / size) *
                                Transform::From(Vec2(0), -command.angle, Vec2(1)) *
                                Transform::From(-centre, 0, Vec2(1));
    const auto row = [&](int axis, pixman_fixed_t* cells) {
        for (const Vec2 column : {toPicture.x, toPicture.y, toPicture.origin}) {
            *cells++ = pixman_double_to_fixed(column[axis]);
        }
    };
    pixman_transform_t matrix{{{}, {}, {0, 0, pixman_fixed_1}}};
    row(0, matrix.matrix[0]);
    row(1, matrix.matrix[1]);
    pixman_image_set_transform(image, &matrix);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright picture keeps hard edges, so that neighbours meet without a seam; a turned one gets smooth ones.
    pixman_image_set_repeat(image, command.angle == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
}

void Composite(pixman_op_t op, pixman_image_t* source, Pixels from, pixman_image_t* mask, pixman_image_t* target,
               const SDL_Rect& to) {
    pixman_image_composite32(op, source, mask, target, from.x, from.y, 0, 0, to.x, to.y, to.w, to.h);
}

}  // namespace

SoftwareTarget::SoftwareTarget(SDL_Surface& surface)
    : triangles(SDL_CreateSoftwareRenderer(&surface)), target(ViewOf(surface, false)) {}

void SoftwareTarget::Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) {
    SDL_Rect visible;
    SDL_IntersectRect(&command.bounds, &area, &visible);
    if (command.shape == DrawCommand::Shape::Triangles) {
        triangles.Draw(list, command, area);
        // SDL batches its drawing; unflushed, these triangles could land on top of pictures that
        // pixman draws after them.
        SDL_RenderFlush(&triangles.Sdl());
    } else if (command.picture) {
        DrawPicture(command, visible);
    } else {
        Composite(PIXMAN_OP_OVER, Solid(command.color).get(), {}, nullptr, target.get(), visible);
    }
}

void SoftwareTarget::Ready(Picture& picture) {
    ImageOf(picture);
}

void SoftwareTarget::DrawPicture(const DrawCommand& command, const SDL_Rect& visible) {
    pixman_image_t* image = ImageOf(*command.picture);
    Pixels from{visible.x - command.bounds.x, visible.y - command.bounds.y};
    // At its own size and upright, the picture is copied pixel for pixel. An earlier Place may
    // have left a transform and repeat on the shared image, so both are reset, and `from` counts
    // from the place instead of the bounds.
    if (command.angle == 0 && Pixels(command.place.w, command.place.h) == command.picture->size) {
        pixman_image_set_transform(image, nullptr);
        pixman_image_set_repeat(image, PIXMAN_REPEAT_NONE);
        from = {visible.x - command.place.x, visible.y - command.place.y};
    } else {
        Place(image, command);
    }

    const auto [r, g, b, a] = command.color;
    // The bitwise and is 255 only when all four channels are, which means neither tint nor fade.
    if ((r & g & b & a) == 255) return Composite(PIXMAN_OP_OVER, image, from, nullptr, target.get(), visible);
    const Image mask = Solid(command.color);
    // White with some alpha only fades, for which the mask's alpha is enough.
    if ((r & g & b) == 255) return Composite(PIXMAN_OP_OVER, image, from, mask.get(), target.get(), visible);

    // Blending through a coloured mask would tint what lies beneath too, so the picture is tinted on its own first.
    const Image tinted = Adopt(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, visible.w, visible.h, nullptr, 0));
    // Each mask channel now scales the same channel of the picture; otherwise only the mask's
    // alpha would count. The mask is premultiplied, so this tints and fades at once.
    pixman_image_set_component_alpha(mask.get(), true);
    // SRC overwrites the whole scratch image, which was created uncleared.
    Composite(PIXMAN_OP_SRC, image, from, mask.get(), tinted.get(), {0, 0, visible.w, visible.h});
    Composite(PIXMAN_OP_OVER, tinted.get(), {}, nullptr, target.get(), visible);
}

}  // namespace tilewyrm
