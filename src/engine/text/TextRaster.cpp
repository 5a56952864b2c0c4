#include "engine/text/TextRaster.h"

#include <SDL_surface.h>

#include <cmath>

#include "engine/text/Fonts.h"

namespace tilewyrm {
namespace {

/// How far glyphs reach beyond their line, relative to the text's size.
constexpr Vec2 kOverhang{0.12f, 0.22f};
/// A light font is stamped a second time, this much of its size to the right, to stand beside the bold one.
constexpr float kEmboldening = 0.04f;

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
        const float pixelSize = textSize * std::min(scale.x, scale.y);
        const auto [pixels, origin] = run.font->Render(run.text, pixelSize, color, outline, run.GetShaping());
        // A run that leaves no ink is skipped; the others are drawn all the same.
        if (!pixels) return;
        const Pixels corner =
            Pixels(glm::round(Vec2(run.position.x - bounds.min.x, bounds.max.y - run.position.y) * scale)) - origin;
        const auto blit = [&, source = pixels.get()](int right, int down) {
            SDL_Rect place{corner.x + right, corner.y + down};
            SDL_BlitSurface(source, nullptr, surface.get(), &place);
        };
        for (int row = 0; row <= drop; ++row) {
            blit(0, row);
            if (run.font->IsLight()) blit(static_cast<int>(pixelSize * kEmboldening), row);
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
    const std::lock_guard turn(Fonts::Instance().rendering);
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
