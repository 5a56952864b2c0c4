/*
 * Puts a sprite from the layout into the shirt slot when the component starts, then sets the scale
 * of the new attachment. The work goes through SkeletonOrError and ReaAtt, which log what is
 * missing, and a null from either ends it early. The scales before and after are logged along the
 * way.
 */
#include "catalogue/extras/TestSoine.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr float kAttachmentScale = 0.01f;

void LogNumber(float number) {
    Log::Info(fmt::format("{}", number));
}

}  // namespace

std::shared_ptr<RegionAttachment> TestSoine::ReplaceAttachmentFromSprite(FigureRenderer* sr, std::string_view slotName,
                                                                         const Sprite& sprite, const Material& mat,
                                                                         bool applyPMA, float rotation) {
    Skeleton* skeleton = SkeletonOrError(sr);
    if (!skeleton) return nullptr;
    LogNumber(skeleton->Data().scale);
    auto attachment = ReaAtt::ReplaceAttachmentFromSprite(*skeleton, slotName, sprite, mat.shader, applyPMA, rotation);
    if (!attachment) return nullptr;
    LogNumber(attachment->pose.scaleX);
    // The slot already holds this same attachment, so the new scale reaches it without another
    // assignment.
    attachment->pose.scaleX = attachment->pose.scaleY = kAttachmentScale;
    LogNumber(kAttachmentScale);
    return attachment;
}

void TestSoine::Load(const Props& props) {
    sp = SpriteOf(props, "sp");
    newMat = MaterialOf(props, "newMat");
}

void TestSoine::Start() {
    itemG = GetNode().Get<UIFigure>();
    item = GetNode().GetInChildren<FigureRenderer>();
    _skeletonAnimation = GetNode().Get<AnimatedFigure>();
    // Passing true makes the attachment from a copy of the sprite's pixels, and the rotation is 0.
    ReplaceAttachmentFromSprite(item.Get(), kShirtSlot, sp, newMat, true, 0);
}

}  // namespace tilewyrm
