/*
 * Replaces the attachment in a figure's shirt slot with a region looked up in an atlas, once at
 * start and again on each call of IsCanPlay. The slot is changed only after the figure, the slot
 * and the region have all been found.
 */
#include "catalogue/extras/SkeletonChangeDress.h"

#include "catalogue/extras/SlotDressing.h"
#include "engine/core/Log.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr char kShirtRegion[] = "P.9.10";

}  // namespace

void SkeletonChangeDress::IsCanPlay() {
    Skeleton* skeleton = SkeletonOrError(targetSkeleton.Get());
    // A null skeleton passes through here without a second error, and a slot that was found proves
    // the skeleton is not null.
    Slot* slot = SlotOrError(skeleton, kShirtSlot);
    if (!slot) return;
    const auto region = AtlasRegion::Find(assetAtlas, kShirtRegion);
    if (!region) {
        Log::Error(fmt::format("the atlas \"{}\" has no region \"{}\"", assetAtlas.folder, kShirtRegion));
        return;
    }

    const float scale = skeleton->Data().scale;
    // An empty slot has nothing to remap, so it gets a plain region with a rotation of 0.
    slot->attachment = slot->attachment ? slot->attachment->RemappedTo(*region, scale)
                                        : RegionAttachment::FromRegion(*region, scale, 0);
}

void SkeletonChangeDress::Load(const Props& props) {
    targetSkeleton = props.Link<AnimatedFigure>("targetSkeleton");
    assetAtlas = {props.String("assetAtlas")};
}

}  // namespace tilewyrm
