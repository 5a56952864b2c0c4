#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"

namespace tilewyrm {

/// A way of putting a texture on the screen. The renderer has one: blended by its alpha, and tinted.
struct Shader {
    static constexpr char kSprite[] = "Sprite";

    /// Throws for a name that the renderer does not know.
    static Shader Find(std::string_view name);

    std::string name = kSprite;
};

/// What the pictures of an atlas page are drawn with.
struct Material {
    Shader shader;
    Sprite mainTexture;
};

enum class TextureWrap { ClampToEdge };

/// One texture of an atlas.
struct AtlasPage {
    std::string name;
    Vec2 size{0};
    TextureWrap uWrap = TextureWrap::ClampToEdge;
    TextureWrap vWrap = TextureWrap::ClampToEdge;
    /// Nothing is drawn without one.
    std::shared_ptr<Material> material;
};

/// The part of a page that holds one picture.
struct AtlasRegion {
    /// All of a texture, on a page of its own that has no material yet.
    static AtlasRegion Covering(const Sprite& texture);
    /// All of a sprite, drawn as `look` says but for its texture.
    static AtlasRegion Of(const Sprite& sprite, const Material& look = {});
    /// Nothing when the atlas lacks the name.
    static std::optional<AtlasRegion> Find(const SpriteAtlas& atlas, const std::string& name);

    Sprite Texture() const { return page.material ? page.material->mainTexture : Sprite(); }

    std::string name;
    AtlasPage page;
    Vec2 size{0};
    /// The size of the picture before its empty margins were cut away.
    Vec2 untrimmedSize{0};
};

}  // namespace tilewyrm
