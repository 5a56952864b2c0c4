/*
 * Sets up a skeleton from a component's properties, draws its slots and plays animations on it,
 * each class adding its part to the one it derives from. Skins and animations both act on the
 * skeleton, so Load creates that first. Draw and LateUpdate do nothing without one, while code
 * that needs one goes through RequiredSkeleton and throws.
 */
#include "engine/skeleton/Figure.h"

#include "engine/core/Engine.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Hash.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

void FigureRenderer::SetSkin(std::string_view name) {
    RequiredSkeleton().SetSkin(name);
    Invalidate();
}

void FigureRenderer::Load(const Props& props) {
    if (props.Has("skeleton")) skeleton.emplace(SkeletonData::Load(props.String("skeleton")));
    if (props.Has("skin")) SetSkin(props.String("skin"));
}

void FigureRenderer::Draw(Painter& painter, const DrawState& state) {
    if (!skeleton) return;
    const auto bones = skeleton->BoneTransforms();
    for (size_t slot = 0; slot < skeleton->slots.size(); ++slot) {
        const auto& attachment = skeleton->slots[slot].attachment;
        // The figure's slots and the data's run in parallel, so one index finds both the
        // attachment and the bone that carries it.
        if (attachment) attachment->Draw(painter, state, bones, skeleton->Data().slots[slot].bone);
    }
}

void FigureRenderer::LateUpdate() {
    if (!skeleton) return;
    Hash hash;
    for (const Pose& pose : skeleton->bones) hash.Add(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY);
    for (const Slot& slot : skeleton->slots) {
        // The flag keeps the position of an empty slot in the hash: without it, a picture in slot
        // 0 and none in slot 1 would hash like the reverse.
        hash.Add(slot.attachment != nullptr);
        if (slot.attachment) slot.attachment->Describe(hash);
    }
    Change(fingerprint, hash.Value());
}

Skeleton& FigureRenderer::RequiredSkeleton() {
    if (!skeleton) throw Error("the figure {} has no skeleton", GetNode().Path());
    return *skeleton;
}

AnimationPlayer& AnimatedFigure::Animations() {
    // Made on first request, so a figure that was never asked to play has no player to update.
    if (!player) player.emplace(RequiredSkeleton());
    return *player;
}

void AnimatedFigure::Load(const Props& props) {
    // The skeleton must exist before Animations() builds a player on it.
    FigureRenderer::Load(props);
    if (props.Has("animation")) Animations().Play(0, props.String("animation"), props.Flag("loop"));
}

void AnimatedFigure::Update() {
    if (player) player->Update(Time::Delta());
}

void UIFigure::Load(const Props& props) {
    AnimatedFigure::Load(props);
    color = props.Colour("color");
}

void UIFigure::Draw(Painter& painter, const DrawState& state) {
    // The tint changes in a copy, as the caller's state is not this figure's to alter.
    DrawState tinted = state;
    tinted.tint = state.tint * color;
    AnimatedFigure::Draw(painter, tinted);
}

}  // namespace tilewyrm
