#pragma once

#include <cmath>

#include "engine/graphics/DrawState.h"
#include "engine/graphics/Hash.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PictureCache.h"
#include "engine/graphics/Sprite.h"

namespace tilewyrm {

struct DisplayList;
struct DrawCommand;

/// What a component draws with. Rectangles and meshes are in the space of the DrawState that comes with them.
class Painter {
public:
    Painter(DisplayList& list, PictureCache& pictures) : list(list), pictures(pictures) {}

    void Fill(const Rect& rect, Color color, const DrawState& state);
    /// Stretches the sprite, or the part that `crop` gives in fractions from its top left, over the rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const DrawState& state,
                    const Rect& crop = {Vec2(0), Vec2(1)});
    void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color color, const DrawState& state);
    /// Without a sprite, the triangles have their vertices' colours alone.
    void DrawMesh(const Mesh& mesh, const DrawState& state, const Sprite& sprite = {});

    /// Draws what `rasterise(Pixels)` makes, calling it once for each `content` and size. That call comes later in
    /// the frame and on any thread, so it must hold copies of the caller's locals.
    template <class Rasterise>
    void DrawPicture(Hash content, const Rect& rect, Color color, const DrawState& state, Rasterise rasterise) {
        Draw(content, rect, color, state, rasterise, false);
    }

private:
    /// As DrawPicture. With `isArt`, `rasterise` holds copies of all that it needs, as a sprite's does, so that the
    /// picture may be made ahead of its frame. `cropOf`, when the picture is the part `crop` of a sprite, lets large
    /// art be made ahead where the picture store keeps it.
    template <class Rasterise>
    void Draw(Hash content, const Rect& rect, Color color, const DrawState& state, Rasterise rasterise, bool isArt,
              const Sprite* cropOf = nullptr, const Rect& crop = {Vec2(0), Vec2(1)}) {
        if (!IsVisible(rect, color, state)) return;
        // The window's y runs down, so a picture that is seen from the front has a negative determinant.
        const bool mirrored = state.transform.Determinant() > 0;
        const Pixels size = PixelsFor(rect.Size(), state);
        PictureCache::MakeAhead ahead;
        if (cropOf && cropOf->IsKeptAt(size))
            ahead = [sprite = *cropOf, crop](Pixels wanted) { sprite.MakeAhead(wanted, crop); };
        AddQuad(&PictureOf(content, size, mirrored, rasterise, std::move(ahead), isArt), rect, color, state);
    }

    /// `isArt`: `rasterise` holds copies of all that it needs, as a sprite's does (see PictureCache::Add).
    template <class Rasterise>
    Picture& PictureOf(Hash content, Pixels size, bool mirrored, Rasterise rasterise,
                       PictureCache::MakeAhead ahead = {}, bool isArt = false) {
        const uint64_t key = content.Add(size, mirrored).Value();
        if (Picture* known = pictures.Find(key)) return *known;
        return pictures.Add(
            key, size,
            [=](Pixels wanted) {
                Surface pixels = rasterise(wanted);
                if (mirrored) Mirror(*pixels);
                return pixels;
            },
            std::move(ahead), isArt);
    }

    static Pixels PixelsFor(Vec2 units, const DrawState& state);
    static bool IsVisible(const Rect& rect, Color color, const DrawState& state);
    void AddQuad(Picture* picture, const Rect& rect, Color color, const DrawState& state);
    void Add(DrawCommand& command, const Rect& extent, const Rect& clip, Hash shape);

    DisplayList& list;
    PictureCache& pictures;
};

}  // namespace tilewyrm
