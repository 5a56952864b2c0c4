#pragma once

#include <vector>

#include "engine/graphics/DrawTarget.h"

namespace tilewyrm {

/// Draws with an SDL renderer, which is the way to a graphics card.
class SdlTarget final : public DrawTarget {
public:
    /// Takes over what SDL has just made; throws SDL's error when that is null.
    explicit SdlTarget(SDL_Renderer* made);

    void Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) override;
    bool KeepsPicture() const override { return false; }
    void Ready(Picture& picture) override { TextureOf(picture); }

    SDL_Renderer& Sdl() const { return *sdl; }

private:
    SDL_Texture* TextureOf(Picture& picture) const;
    void DrawTriangles(const DisplayList& list, const DrawCommand& command, SDL_Texture* texture);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl;
    /// SDL's own rasteriser leaves a row unfilled between some triangles that share an edge, unless their corners lie
    /// on whole pixels.
    bool snapsCorners = false;
    std::vector<SDL_Vertex> snapped;
};

}  // namespace tilewyrm
