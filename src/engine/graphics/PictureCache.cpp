#include "engine/graphics/PictureCache.h"

#include <SDL_render.h>

#include <algorithm>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

size_t BytesOf(const Picture& picture) {
    constexpr size_t kBookkeeping = 512;
    return kBookkeeping + sizeof(uint32_t) * picture.size.x * picture.size.y;
}

}  // namespace

const Picture* PictureCache::Find(uint64_t key) {
    const auto found = pictures.find(key);
    if (found == pictures.end()) return nullptr;
    found->second.lastUsed = frame;
    return &found->second;
}

const Picture& PictureCache::Add(uint64_t key, SDL_Surface& pixels) {
    // A streaming texture is never run-length encoded, which the software renderer would redo at every change of tint.
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, pixels.format->format, SDL_TEXTUREACCESS_STREAMING, pixels.w, pixels.h);
    if (!texture) throw Error("{}", SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    Picture picture{{texture, SDL_DestroyTexture}, key, SizeOf(pixels), IsOpaque(pixels), frame};
    bytes += BytesOf(picture);
    ++added;
    return pictures.emplace(key, std::move(picture)).first->second;
}

void PictureCache::Trim(size_t budgetBytes) {
    while (bytes > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(pictures, {}, [](const auto& each) { return each.second.lastUsed; });
        if (oldest->second.lastUsed == frame) break;
        bytes -= BytesOf(oldest->second);
        pictures.erase(oldest);
    }
    ++frame;
}

}  // namespace tilewyrm
