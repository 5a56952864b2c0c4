#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

/// Pixels that a camera draws into and a material reads. They start black, and are not shown by themselves.
class RenderTexture final : public Component {
public:
    /// As 0xAARRGGBB, row by row from the top.
    std::span<const uint32_t> Read() const;
    /// The same, for changing.
    std::span<uint32_t> Write();
    void Clear(Color color);
    /// Takes over another's picture, stretched if need be.
    void CopyFrom(const RenderTexture& source);

    /// For SDL's functions. Call Write before one that changes it.
    SDL_Surface& GetSurface() const { return *surface; }
    /// Changes with the picture, and is never the same for two textures.
    uint64_t Revision() const { return revision; }

    void Load(const Props& props) override;

private:
    Surface surface = MakeSurface({1, 1});
    uint64_t revision = 0;
};

}  // namespace tilewyrm
