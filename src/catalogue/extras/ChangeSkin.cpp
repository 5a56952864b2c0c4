/*
 * Loads a sprite and a material from the layout, then at start builds an attachment from them that
 * is placed like the figure's shirt. The static helpers retexture a slot's attachment through
 * Retexture and log when that yields a material.
 */
#include "catalogue/extras/ChangeSkin.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr float kSettleSeconds = 0.2f;

// Passes the material through unchanged; a null one is not logged.
std::shared_ptr<Material> Logged(std::shared_ptr<Material> made) {
    if (made) Log::Info("??");
    return made;
}

}  // namespace

std::shared_ptr<Material> ChangeSkin::CreateRegionAttachmentByTexture(Slot* slot, const Sprite& texture) {
    return Logged(Retexture::Region(slot, texture));
}

std::shared_ptr<Material> ChangeSkin::CreateMeshAttachmentByTexture(Slot* slot, const Sprite& texture) {
    return Logged(Retexture::Mesh(slot, texture));
}

void ChangeSkin::Load(const Props& props) {
    data = {props.String("data")};
    sprt = SpriteOf(props, "sprt");
    mat = MaterialOf(props, "mat");
}

Routine ChangeSkin::TryOn() {
    anim = GetNode().Get<AnimatedFigure>();
    // The returned attachment is dropped, so the slot still holds the old shirt.
    if (Skeleton* skeleton = SkeletonOrError(anim)) ToAttMent::AttachSprite(*skeleton, kShirtSlot, sprt, mat, anim);
    co_await Wait(kSettleSeconds);
}

}  // namespace tilewyrm
