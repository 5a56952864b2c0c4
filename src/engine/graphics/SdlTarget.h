#pragma once

#include "engine/graphics/DrawTarget.h"

namespace tilewyrm {

/// Draws with an SDL renderer, which is the way to a graphics card.
class SdlTarget final : public DrawTarget {
public:
    /// Takes over what SDL has just made; throws SDL's error when that is null.
    explicit SdlTarget(SDL_Renderer* made);

    void Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) override;
    bool KeepsPicture() const override { return false; }

    SDL_Renderer& Sdl() const { return *sdl; }

private:
    SDL_Texture* TextureOf(Picture& picture) const;

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl;
};

}  // namespace tilewyrm
