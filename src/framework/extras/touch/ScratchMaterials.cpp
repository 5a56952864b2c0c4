/*
 * Merges scratch strokes into a texture and draws a sprite with those strokes cut out of it.
 * StrokeBlend keeps the lighter pixel at each place, and ScratchCover turns light into missing
 * alpha. The two meet only in the texture: one writes it, and the other finds it under kHoles,
 * with a matrix that maps world space onto it.
 */
#include "framework/extras/touch/ScratchMaterials.h"

#include <SDL_surface.h>

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr uint32_t kChannel = 0xff;
constexpr int kAlphaShift = 24;

}  // namespace

void StrokeBlend::Blit(const RenderTexture& source, RenderTexture& target) const {
    const auto sum = target.Write();
    // Since the larger value wins, merging the same stroke again changes nothing, and a black
    // pixel never wipes out an earlier scratch.
    for (const RenderTexture* strokes : {&source, GetTexture(kPrevious)}) {
        if (!strokes) continue;
        if (strokes->Read().size() != sum.size()) throw Error("a scratch card's textures must be of one size");
        // The pixels are grey, so the lighter one is the larger number.
        std::ranges::transform(sum, strokes->Read(), sum.begin(), std::ranges::max);
    }
}

void ScratchCover::Load(const Props& props) {
    sprite = Sprite::Load(props.String("sprite"));
}

void ScratchCover::Draw(Painter& painter, const DrawState& state) {
    const Rect rect = GetNode().LocalRect();
    const RenderTexture* holes = GetTexture(kHoles);
    if (!holes) return painter.DrawSprite(sprite, rect, {}, state);
    // The matrix takes the node's world rectangle into the texture's 0 to 1 range, and what falls
    // outside is cut off. With no overlap there is nothing to punch, so the plain sprite is drawn.
    const Rect crop = GetMatrix(kWorldToHoles).Apply(GetNode().WorldRect()).Intersection({Vec2(0), Vec2(1)});
    if (crop.Empty()) return painter.DrawSprite(sprite, rect, {}, state);
    // The key covers what the picture depends on apart from its size: the sprite, the state of the
    // strokes and the part of the texture in use.
    painter.DrawPicture(Hash(sprite.Id(), holes->Revision(), crop), rect, {}, state,
                        [=, this](Pixels size) { return Punch(size, *holes, crop); });
}

Surface ScratchCover::Punch(Pixels size, const RenderTexture& holes, const Rect& crop) {
    // The sprite is rasterised anew only when the size changes; new strokes alone reuse the stored
    // surface.
    if (!whole || SizeOf(*whole) != size) whole = sprite.Rasterise(size);
    Surface punched = Resample(holes.GetSurface(), size, crop);
    const auto* foil = static_cast<const uint32_t*>(whole->pixels);
    auto* pixels = static_cast<uint32_t*>(punched->pixels);
    // One index runs over both surfaces, which relies on equal sizes, 32-bit pixels and rows
    // without padding. The strokes' surface is also the output, so each pixel is read before it is
    // overwritten.
    for (int i = 0; i < size.x * size.y; ++i) {
        // The strokes are grey, so the lowest channel is enough. A foil alpha of 200 stays 200
        // under 0, becomes 99 under 128 (200 * 127 / 255) and 0 under 255.
        const uint32_t alpha = (foil[i] >> kAlphaShift) * (kChannel - (pixels[i] & kChannel)) / kChannel;
        pixels[i] = alpha << kAlphaShift | (foil[i] & ~(kChannel << kAlphaShift));
    }
    return punched;
}

}  // namespace tilewyrm
