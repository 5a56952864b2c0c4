#pragma once

#include <boost/describe/enum.hpp>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tilewyrm {

/// How a sprite without a border meets a rectangle of another shape.
enum class ImageMode { Fit, Stretch, Cover };
BOOST_DESCRIBE_ENUM(ImageMode, Fit, Stretch, Cover)

/// Shows a sprite, tinted by the colour; without a sprite, the plain colour.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { Change(sprite, value); }
    /// Throws when there is no sprite of that path.
    void SetSprite(const std::string& path) { SetSprite(Sprite::Load(path)); }
    /// Shown in place of the sprite for as long as it is set; buttons use it.
    void SetOverrideSprite(const Sprite& value) { Change(overrideSprite, value); }

    /// Gives the node the sprite's own size.
    void SetNativeSize() { GetNode().SetSize(sprite.NativeSize()); }

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Sprite sprite;
    Sprite overrideSprite;
    ImageMode mode = ImageMode::Fit;
    float borderScale = 1;
};

}  // namespace tilewyrm
