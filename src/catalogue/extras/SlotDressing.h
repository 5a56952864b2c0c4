#pragma once

#include "engine/skeleton/Figure.h"

namespace tilewyrm {

/// The slot of a figure's shirt.
inline constexpr char kShirtSlot[] = "chenshan";

// Each of these logs an error and gives null when the figure, its skeleton or the slot is missing.
Skeleton* SkeletonOrError(FigureRenderer* figure);
Slot* SlotOrError(Skeleton* skeleton, std::string_view slotName);

/// Puts a sprite into a slot.
struct ReaAtt {
    /// With `applyPMA` the slot gets a copy of the sprite's pixels. Null, after an error is logged, when the slot or
    /// the sprite is missing.
    static std::shared_ptr<RegionAttachment> ReplaceAttachmentFromSprite(Skeleton& skeleton, std::string_view slotName,
                                                                         const Sprite& sprite, const Shader& shader,
                                                                         bool applyPMA, float rotation);
};

/// Prepares a sprite to take the shirt's place.
struct ToAttMent {
    /// An attachment that lies where the shirt does, whatever `slotName` says. The slot keeps what it has.
    static std::shared_ptr<RegionAttachment> AttachSprite(Skeleton& skeleton, std::string_view slotName,
                                                          const Sprite& sprite, const Material& shader,
                                                          AnimatedFigure* anim);
};

/// Gives the picture in a slot another texture. Each gives the new material, or null, changing nothing, when the slot
/// or the texture is missing or the slot holds another kind of attachment.
namespace Retexture {

std::shared_ptr<Material> Region(Slot* slot, const Sprite& texture);
std::shared_ptr<Material> Mesh(Slot* slot, const Sprite& texture);

}  // namespace Retexture

/// The sprite at the path under a layout's key; none when the key is absent.
Sprite SpriteOf(const Props& props, const char* key);
/// A material with the shader named under a layout's key.
Material MaterialOf(const Props& props, const char* key);

}  // namespace tilewyrm
