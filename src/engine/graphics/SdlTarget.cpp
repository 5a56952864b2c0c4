/*
 * Draws each command through an SDL renderer: Draw sets the clip, blending and colour, then hands
 * over triangles, a textured rectangle or a plain fill. A picture's pixels become a texture the
 * first time TextureOf meets them, either in Draw or earlier through Ready, and later draws reuse
 * it.
 */
#include "engine/graphics/SdlTarget.h"

#include "engine/core/Error.h"

namespace tilewyrm {

SdlTarget::SdlTarget(SDL_Renderer* made) : sdl(made, SDL_DestroyRenderer) {
    if (!sdl) throw Error("cannot draw: {}", SDL_GetError());
    // Zeroed, so that a failed query leaves no flags and corners are not snapped.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.get(), &info);
    snapsCorners = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlTarget::Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) {
    // Commands that need no clip of their own share the area's, and so are drawn in one batch.
    SDL_Rect clip = area;
    if (command.clipped) SDL_IntersectRect(&command.bounds, &area, &clip);
    SDL_RenderSetClipRect(sdl.get(), &clip);

    const auto [r, g, b, a] = command.color;
    const SDL_BlendMode blend = command.IsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = command.picture ? TextureOf(*command.picture) : nullptr;
    if (texture) {
        // Blend mode and tint stay on the texture, which several commands may share, so each draw
        // sets them anew.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    } else {
        SDL_SetRenderDrawBlendMode(sdl.get(), blend);
        SDL_SetRenderDrawColor(sdl.get(), r, g, b, a);
    }

    // SDL colours triangles by their vertices, so of the state set above only the blend mode
    // reaches them.
    if (command.shape == DrawCommand::Shape::Triangles) {
        DrawTriangles(list, command, texture);
    } else if (texture) {
        SDL_RenderCopyExF(sdl.get(), texture, nullptr, &command.place, command.angle, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderFillRectF(sdl.get(), &command.place);
    }
}

void SdlTarget::DrawTriangles(const DisplayList& list, const DrawCommand& command, SDL_Texture* texture) {
    const SDL_Vertex* vertices = &list.vertices[command.firstVertex];
    if (snapsCorners) {
        // The list is const, so its corners are rounded in a copy, 10.4 to 10 and 10.6 to 11. The
        // member buffer keeps its capacity between draws.
        snapped.assign(vertices, vertices + command.vertexCount);
        for (SDL_Vertex& vertex : snapped) {
            vertex.position = {SDL_roundf(vertex.position.x), SDL_roundf(vertex.position.y)};
        }
        vertices = snapped.data();
    }
    SDL_RenderGeometry(sdl.get(), texture, vertices, command.vertexCount, nullptr, 0);
}

SDL_Texture* SdlTarget::TextureOf(Picture& picture) const {
    // Moving the pixels out leaves the picture without any, so this runs once per set of pixels,
    // and their memory is freed when the block ends.
    if (const Surface pixels = std::move(picture.pixels)) {
        // A streaming texture is never run-length encoded, which SDL would redo at every change of tint.
        SDL_Texture* texture =
            SDL_CreateTexture(sdl.get(), pixels->format->format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
        if (!texture) throw Error("cannot draw: {}", SDL_GetError());
        picture.texture.reset(texture, SDL_DestroyTexture);
        SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return picture.texture.get();
}

}  // namespace tilewyrm
