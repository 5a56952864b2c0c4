#include "engine/graphics/DisplayList.h"

#include <algorithm>

namespace tilewyrm {
namespace {

bool Hides(const DrawCommand& command, const SDL_Rect& area) {
    SDL_Rect shared;
    return command.IsOpaque() && SDL_IntersectRect(&command.bounds, &area, &shared) && SDL_RectEquals(&shared, &area);
}

void Execute(SDL_Renderer& renderer, const DrawCommand& command, const std::vector<SDL_Vertex>& vertices) {
    const auto [r, g, b, a] = command.color;
    const SDL_BlendMode blend = command.IsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = command.picture ? command.picture->texture.get() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, blend);
        SDL_SetRenderDrawColor(&renderer, r, g, b, a);
    }

    if (command.shape == DrawCommand::Shape::Triangles) {
        SDL_RenderGeometry(&renderer, texture, &vertices[command.firstVertex], command.vertexCount, nullptr, 0);
    } else if (!texture) {
        SDL_RenderFillRectF(&renderer, &command.place);
    } else {
        // Unlike triangles, a turned copy is filtered by the software renderer too.
        SDL_RenderCopyExF(&renderer, texture, nullptr, &command.place, command.angle, nullptr, SDL_FLIP_NONE);
    }
}

}  // namespace

void DisplayList::Render(SDL_Renderer& renderer, const SDL_Rect& area) const {
    auto first = commands.end();
    while (first != commands.begin() && !Hides(*--first, area)) {
    }
    for (auto command = first; command != commands.end(); ++command) {
        SDL_Rect visible;
        if (!SDL_IntersectRect(&command->bounds, &area, &visible)) continue;
        SDL_RenderSetClipRect(&renderer, command->clipped ? &visible : &area);
        Execute(renderer, *command, vertices);
    }
}

}  // namespace tilewyrm
