/*
 * Makes, converts and resizes pixel buffers that share one format. Surfaces come in through
 * AdoptSurface, which converts them where needed, and the functions that work on single pixels
 * rely on that. Resample and NineSlice leave the stretching to SDL's linear filter and decide
 * which rectangles it gets and in how many passes.
 */
#include "engine/graphics/Surface.h"

#include <SDL_surface.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

// As a 32-bit number, a pixel has its alpha in the top byte on any machine; IsOpaque and
// UndoPremultiplication count on it.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

/// Where an axis of this length is cut into its three slices.
std::array<int, 4> Cuts(int length, int near, int far) {
    // When the length is too short for both borders, the near one is served first: length 10 with
    // borders 8 and 6 gives 0, 8, 8, 10, so the middle is empty and the far slice gets 2.
    return {0, std::min(near, length), std::clamp(length - far, std::min(near, length), length), length};
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// An empty size still gives one pixel each way, so the result can be larger than asked.
Surface MakeSurface(Pixels size) {
    return AdoptSurface(SDL_CreateRGBSurfaceWithFormat(0, std::max(size.x, 1), std::max(size.y, 1), 32, kFormat));
}

Surface AdoptSurface(SDL_Surface* surface) {
    if (!surface) throw Error("{}", SDL_GetError());
    // Owned before the conversion, so the original is freed whether that succeeds or throws.
    Surface owned(surface);
    if (surface->format->format == kFormat) return owned;
    return AdoptSurface(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
}

std::span<uint32_t> PixelRow(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and includes padding; dividing by 4 turns it into pixels.
    return {static_cast<uint32_t*>(surface.pixels) + y * surface.pitch / 4, static_cast<size_t>(surface.w)};
}

Pixels SizeOf(const SDL_Surface& surface) {
    return {surface.w, surface.h};
}

bool IsOpaque(const SDL_Surface& surface) {
    // Where edges of shapes meet, the SVG reader's rounding leaves a step or two of transparency.
    constexpr uint32_t kOpaqueEnough = 0xfc000000;
    for (int y = 0; y < surface.h; ++y) {
        for (const uint32_t pixel : PixelRow(surface, y)) {
            // With alpha in the top byte, this compares alpha with 252, whatever the colour.
            if (pixel < kOpaqueEnough) return false;
        }
    }
    return true;
}

// The target needs at least top + source.h rows.
void CopyRows(const SDL_Surface& source, SDL_Surface& target, int top) {
    for (int y = 0; y < source.h; ++y) std::ranges::copy(PixelRow(source, y), PixelRow(target, top + y).begin());
}

void Mirror(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) std::ranges::reverse(PixelRow(surface, y));
}

void Premultiply(SDL_Surface& surface) {
    SDL_PremultiplyAlpha(surface.w, surface.h, kFormat, surface.pixels, surface.pitch, kFormat, surface.pixels,
                         surface.pitch);
}

void UndoPremultiplication(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (uint32_t& pixel : PixelRow(surface, y)) {
            const uint32_t alpha = pixel >> 24;
            // Alpha 0 can't be divided by, and 255 would change nothing.
            if (alpha == 0 || alpha == 255) continue;
            const auto channel = [&](int shift) {
                // At alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel
                // larger than its alpha from spilling into the next one.
                return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
            };
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

// Each pass at most halves an axis: 1000 to 100 pixels goes by 500, 250 and 125. Enlarging takes
// one pass. The crop applies to the first pass only, as later ones work on its result. Both sides
// of the size must be at least 1, because a step never gets smaller and the passes end on reaching
// the size.
Surface Resample(SDL_Surface& source, Pixels size, const Rect& crop) {
    const Vec2 whole = SizeOf(source);
    const Pixels corner = crop.min * whole;
    const Pixels extent = glm::max(Pixels(crop.Size() * whole), 1);
    const SDL_Rect part{corner.x, corner.y, extent.x, extent.y};

    // Linear filtering looks at two pixels only, so a large reduction goes by halves.
    const Pixels step = glm::max(size, (extent + 1) / 2);
    Surface result = MakeSurface(step);
    SDL_SoftStretchLinear(&source, &part, result.get(), nullptr);
    return step == size ? std::move(result) : Resample(*result, size);
}

Surface NineSlice(SDL_Surface& source, Pixels topLeft, Pixels bottomRight, Pixels size) {
    // The middle must keep a pixel to stretch.
    topLeft = glm::min(topLeft, SizeOf(source) - 1);
    // Limited after the other border, so the two leave a pixel between them: 10 pixels with
    // borders 8 and 6 keep 8 and 1.
    bottomRight = glm::min(bottomRight, SizeOf(source) - 1 - topLeft);
    const auto fromX = Cuts(source.w, topLeft.x, bottomRight.x), toX = Cuts(size.x, topLeft.x, bottomRight.x);
    const auto fromY = Cuts(source.h, topLeft.y, bottomRight.y), toY = Cuts(size.y, topLeft.y, bottomRight.y);

    Surface result = MakeSurface(size);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return SDL_Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            const SDL_Rect from = cell(fromX, fromY), to = cell(toX, toY);
            // A border of zero, or a target too small for its borders, leaves empty cells with
            // nothing to stretch.
            if (!SDL_RectEmpty(&from) && !SDL_RectEmpty(&to)) SDL_SoftStretchLinear(&source, &from, result.get(), &to);
        }
    }
    return result;
}

}  // namespace tilewyrm
