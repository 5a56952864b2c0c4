/*
 * Holds the shared steps for dressing a figure: finding its skeleton and slot, building
 * attachments from sprites, and retexturing what a slot already shows. The lookups log what is
 * missing and return null, and the functions built on them stop at the first null. ReaAtt and
 * Retexture::Mesh give the slot a new attachment, Retexture::Region alters the present one, and
 * ToAttMent leaves the slot as it is.
 */
#include "catalogue/extras/SlotDressing.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

// Returning nullptr_t lets one helper serve as the failing result for raw and shared pointers
// alike.
std::nullptr_t Fail(std::string_view error, CallSite site = CallSite()) {
    Log::Error(error, site);
    return nullptr;
}

// Gives null for a missing slot, an empty slot and an attachment of another kind, so callers need
// a single test.
template <class Kind>
Kind* AttachmentOf(const Slot* slot) {
    return slot ? dynamic_cast<Kind*>(slot->attachment.get()) : nullptr;
}

// Changes the attachment it is given, so a caller that must spare the original passes a copy.
std::shared_ptr<Material> ShowWhole(Attachment& attachment, const Sprite& texture) {
    attachment.region = AtlasRegion::Of(texture, {Shader::Find(Shader::kSprite)});
    attachment.box = {};
    return attachment.region.page.material;
}

}  // namespace

Skeleton* SkeletonOrError(FigureRenderer* figure) {
    return figure && figure->GetSkeleton() ? figure->GetSkeleton() : Fail("there is no figure to dress");
}

Slot* SlotOrError(Skeleton* skeleton, std::string_view slotName) {
    // Stays silent, since SkeletonOrError has already logged the missing skeleton.
    if (!skeleton) return nullptr;
    Slot* slot = skeleton->FindSlot(slotName);
    return slot ? slot : Fail(fmt::format("{} has no slot \"{}\"", skeleton->Data().name, slotName));
}

std::shared_ptr<RegionAttachment> ReaAtt::ReplaceAttachmentFromSprite(Skeleton& skeleton, std::string_view slotName,
                                                                      const Sprite& sprite, const Shader& shader,
                                                                      bool applyPMA, float rotation) {
    Slot* slot = SlotOrError(&skeleton, slotName);
    if (!slot) return nullptr;
    if (!sprite) return Fail("there is no sprite to attach");
    auto attachment = applyPMA ? RegionAttachment::FromSpriteClone(sprite, {shader}, rotation)
                               : RegionAttachment::FromSprite(sprite, {shader}, rotation);
    // Slot and caller share this one attachment, so what the caller changes afterwards also
    // changes what the slot holds.
    slot->attachment = attachment;
    return attachment;
}

std::shared_ptr<RegionAttachment> ToAttMent::AttachSprite(Skeleton& skeleton, std::string_view, const Sprite& sprite,
                                                          const Material& shader, AnimatedFigure* anim) {
    const Slot* slot = SlotOrError(&skeleton, kShirtSlot);
    // The figure is only checked for a skeleton here; the slot comes from the skeleton passed in.
    if (!slot || !SkeletonOrError(anim)) return nullptr;
    const auto* worn = AttachmentOf<RegionAttachment>(slot);
    if (!worn) return Fail(fmt::format("the slot \"{}\" shows no region", slot->name));
    if (!sprite) return Fail("there is no sprite to attach");

    auto attachment = RegionAttachment::FromSprite(sprite, shader, 0);
    Log::Info(slot->name);
    Log::Info(fmt::format("{}", worn->pose.x));
    // Only the region offset and the x and y position are taken from the shirt; the rotation stays
    // at the 0 given above.
    attachment->regionOffset = worn->regionOffset;
    attachment->pose.x = worn->pose.x;
    attachment->pose.y = worn->pose.y;
    // Comes last, so that the update sees the copied placement.
    attachment->UpdateOffset();
    return attachment;
}

std::shared_ptr<Material> Retexture::Region(Slot* slot, const Sprite& texture) {
    // The attachment is altered in place, so anything else that shares it changes too.
    auto* region = AttachmentOf<RegionAttachment>(slot);
    return region && texture ? ShowWhole(*region, texture) : nullptr;
}

std::shared_ptr<Material> Retexture::Mesh(Slot* slot, const Sprite& texture) {
    const auto* worn = AttachmentOf<MeshAttachment>(slot);
    if (!worn || !texture) return nullptr;
    // The copy takes the new texture and fresh UVs before the slot gets it, so the mesh worn until
    // then keeps its own region.
    const auto mesh = std::make_shared<MeshAttachment>(*worn);
    auto material = ShowWhole(*mesh, texture);
    mesh->UpdateUVs();
    slot->attachment = mesh;
    return material;
}

Sprite SpriteOf(const Props& props, const char* key) {
    return props.Has(key) ? Sprite::Load(props.String(key)) : Sprite();
}

Material MaterialOf(const Props& props, const char* key) {
    // Without the key, the material falls back to the sprite shader.
    return {Shader::Find(props.String(key, Shader::kSprite))};
}

}  // namespace tilewyrm
