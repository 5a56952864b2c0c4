#pragma once

#include "engine/camera/TextureMaterial.h"
#include "engine/graphics/Sprite.h"

namespace tilewyrm {

/// Adds a scratch card's strokes, white on black, to those that the target holds already.
class StrokeBlend final : public TextureMaterial {
public:
    static constexpr char kCurrent[] = "_CurrentRT";
    static constexpr char kPrevious[] = "_PrevirousRT";

    void Blit(const RenderTexture& source, RenderTexture& target) const override;
};

/// A scratch card's foil: a sprite over the node's rectangle, with holes wherever a texture is white.
class ScratchCover final : public TextureMaterial {
public:
    static constexpr char kHoles[] = "BlitTex";
    static constexpr char kWorldToHoles[] = "paintCameraVP";

    /// Key: `sprite`.
    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Surface Punch(Pixels size, const RenderTexture& holes, const Rect& crop);

    Sprite sprite;
    /// The sprite at the size last shown.
    Surface whole;
};

}  // namespace tilewyrm
