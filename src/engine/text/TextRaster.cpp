#include "engine/text/TextRaster.h"

#include <SDL_surface.h>

#include <cmath>

#include "engine/text/Fonts.h"

namespace tilewyrm {
namespace {

/// How far glyphs reach beyond their line, relative to the text's size.
constexpr Vec2 kOverhang{0.12f, 0.22f};

class TextCanvas {
public:
    TextCanvas(const Rect& bounds, Pixels size, Color lowestInk)
        : bounds(bounds), scale(Vec2(size) / bounds.Size()), surface(MakeSurface(size)) {
        // Blending mixes in the colour of transparent pixels too; this keeps the glyphs' edges from going dark.
        SDL_FillRect(surface.get(), nullptr, lowestInk.Packed() >> 8);
    }

    int ToPixels(float units) const { return units > 0 ? std::max<int>(std::lround(units * scale.y), 1) : 0; }

    /// Stamps a run once for each row from 0 down to `drop`.
    void Stamp(const TextRun& run, float textSize, Color color, int outline, int drop) {
        const auto [pixels, origin] = run.font->Render(run.text, textSize * std::min(scale.x, scale.y), color, outline);
        const Pixels baseline = glm::round(Vec2(run.position.x - bounds.min.x, bounds.max.y - run.position.y) * scale);
        for (int row = 0; row <= drop; ++row) {
            SDL_Rect place{baseline.x - origin.x, baseline.y - origin.y + row};
            SDL_BlitSurface(pixels.get(), nullptr, surface.get(), &place);
        }
    }

    Surface Finish() { return std::move(surface); }

private:
    Rect bounds;
    Vec2 scale;
    Surface surface;
};

}  // namespace

Rect InkBounds(const TextLayout& layout, const TextStyle& style) {
    const Vec2 margin = kOverhang * layout.size + style.outline;
    return {layout.extent.min - margin - Vec2(0, style.shadow), layout.extent.max + margin};
}

Surface RasteriseText(const TextLayout& layout, const TextStyle& style, Color color, Pixels size) {
    const bool hasEdge = style.outline > 0 || style.shadow > 0;
    TextCanvas canvas(InkBounds(layout, style), size, hasEdge ? style.outlineColor : color);
    for (const TextRun& run : layout.runs) {
        if (!hasEdge || run.font->IsPictorial()) continue;
        canvas.Stamp(run, layout.size, style.outlineColor, canvas.ToPixels(style.outline),
                     canvas.ToPixels(style.shadow));
    }
    for (const TextRun& run : layout.runs) canvas.Stamp(run, layout.size, run.color.value_or(color), 0, 0);
    return canvas.Finish();
}

}  // namespace tilewyrm
