/*
 * Holds a surface of 32-bit pixels with a revision that tells readers when it changed. Clear and
 * CopyFrom go through Write, which raises the revision.
 */
#include "engine/camera/RenderTexture.h"

#include <SDL_surface.h>

#include <algorithm>
#include <bit>

#include "engine/core/Engine.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr float kDefaultSide = 256;
constexpr float kLargestSide = 4096;

struct Revisions {
    uint64_t last = 0;
};

}  // namespace

void RenderTexture::Load(const Props& props) {
    // Each side is clamped by itself: (0, 5000) becomes (1, 4096).
    surface = MakeSurface(glm::clamp(props.Vector("size", Vec2(kDefaultSide)), 1.f, kLargestSide));
    Clear(Color::Rgb(0));
}

std::span<const uint32_t> RenderTexture::Read() const {
    return {static_cast<const uint32_t*>(surface->pixels), static_cast<size_t>(surface->w * surface->h)};
}

std::span<uint32_t> RenderTexture::Write() {
    // The counter is shared by all textures of the engine, so no two get the same revision.
    Change(revision, ++Engine::Service<Revisions>().last);
    return {static_cast<uint32_t*>(surface->pixels), Read().size()};
}

void RenderTexture::Clear(Color color) {
    // Moves the lowest byte to the top: 0x112233FF becomes 0xFF112233, with alpha first as the
    // surface has it.
    std::ranges::fill(Write(), std::rotr(color.Packed(), 8));
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    Write();
    // Without this, the blit could mix the source with the old picture by alpha instead of
    // replacing it.
    SDL_SetSurfaceBlendMode(source.surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(source.surface.get(), nullptr, surface.get(), nullptr);
}

}  // namespace tilewyrm
