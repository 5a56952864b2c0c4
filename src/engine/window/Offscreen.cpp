/*
 * Renders the scene into a surface in memory, which can then be saved or read at a point. SavePng
 * draws first, but ColorAt reads the pixels as they stand, so a current answer needs a Draw before
 * it.
 */
#include "engine/window/Offscreen.h"

#include <SDL_image.h>

#include "engine/core/Error.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {

// Without alpha, as a real window's pixels are.
Offscreen::Offscreen(Pixels size)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
      renderer(std::make_unique<Renderer>(*surface)) {
    Screen::Instance().Resize(size);
}

// Defined here, where Renderer is a complete type, as unique_ptr needs that to delete it.
Offscreen::~Offscreen() = default;

int Offscreen::Draw() {
    int drawn = 0;
    // Adds up the redrawn areas: 10x20 and 5x4 give 220, and nothing to redraw gives 0.
    for (const SDL_Rect& area : renderer->Draw()) drawn += area.w * area.h;
    return drawn;
}

void Offscreen::SavePng(const std::filesystem::path& file) {
    Draw();
    const Surface picture = AdoptSurface(SDL_DuplicateSurface(surface.get()));
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

Color Offscreen::ColorAt(Vec2 world) const {
    // A point outside is held to the nearest edge: on a surface 100 wide, x = 100 reads column 99.
    const Pixels pixel =
        glm::clamp(Pixels(Screen::Instance().WorldToWindow().Apply(world)), {0, 0}, SizeOf(*surface) - 1);
    return Color::Rgb(PixelRow(*surface, pixel.y)[pixel.x]);
}

}  // namespace tilewyrm
