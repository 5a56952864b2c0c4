#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace tilewyrm {

using Pixels = glm::ivec2;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// Pixels in memory, always 32-bit ARGB with straight alpha.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A transparent surface.
Surface MakeSurface(Pixels size);
/// Takes over what SDL has just made, converting it if need be; throws SDL's error when that is null.
Surface AdoptSurface(SDL_Surface* surface);

Pixels SizeOf(const SDL_Surface& surface);
/// The pixels of row `y`, without the padding that may follow them.
std::span<uint32_t> PixelRow(const SDL_Surface& surface, int y);
bool IsOpaque(const SDL_Surface& surface);
/// Copies all of `source` into `target`, which is as wide, from this row down.
void CopyRows(const SDL_Surface& source, SDL_Surface& target, int top);
void Mirror(SDL_Surface& surface);
void Premultiply(SDL_Surface& surface);
void UndoPremultiplication(SDL_Surface& surface);

/// A smooth copy, at another size, of the part of `source` that `crop` gives in fractions from the top left.
Surface Resample(SDL_Surface& source, Pixels size, const Rect& crop = {Vec2(0), Vec2(1)});

/// A copy at another size that keeps its corners and stretches the rest. The borders are in pixels.
Surface NineSlice(SDL_Surface& source, Pixels topLeft, Pixels bottomRight, Pixels size);

}  // namespace tilewyrm
