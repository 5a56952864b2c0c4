/*
 * Wraps whole sprites as atlas regions, each on a page of its own, so that attachments can treat
 * loose sprites and atlas pictures alike.
 */
#include "engine/skeleton/AtlasRegion.h"

#include "engine/core/Error.h"

namespace tilewyrm {

Shader Shader::Find(std::string_view name) {
    if (name != kSprite) throw Error("there is no shader \"{}\"", name);
    return {};
}

AtlasRegion AtlasRegion::Covering(const Sprite& texture) {
    const Vec2 size = texture.NativeSize();
    return {.name = texture.Name(), .page = {texture.Name(), size}, .size = size, .untrimmedSize = size};
}

AtlasRegion AtlasRegion::Of(const Sprite& sprite, const Material& look) {
    AtlasRegion region = Covering(sprite);
    // Each call makes a new material: it takes the shader from `look` and always the texture from
    // `sprite`, so changing it leaves `look` alone.
    region.page.material = std::make_shared<Material>(Material{look.shader, sprite});
    return region;
}

std::optional<AtlasRegion> AtlasRegion::Find(const SpriteAtlas& atlas, const std::string& name) {
    const Sprite sprite = atlas.GetSprite(name);
    if (!sprite) return std::nullopt;
    AtlasRegion region = Of(sprite);
    // Keeps the name that was asked for, whatever the sprite calls itself.
    region.name = name;
    return region;
}

}  // namespace tilewyrm
