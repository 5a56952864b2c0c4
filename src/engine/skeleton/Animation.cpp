/*
 * Poses a skeleton for one moment of an animation. Bones blend between the keys on either side of
 * that moment, on top of their setup pose, while slots switch at each key without blending.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace tilewyrm {
namespace {

Pose OffsetAt(const std::vector<BoneKey>& keys, float time) {
    // Finds the first key later than `time`, so a key exactly at `time` already counts as reached.
    const auto next = std::ranges::upper_bound(keys, time, {}, &BoneKey::time);
    if (next == keys.begin()) return {};
    const BoneKey& last = *std::prev(next);
    if (next == keys.end()) return last;
    // The later key is strictly after `time`, so the span is never zero. With keys at 1 and 3,
    // time 1.5 is a quarter of the way and eases to about 0.16.
    const float eased = glm::smoothstep(last.time, next->time, time);
    const auto between = [&](float Pose::*field) { return std::lerp(last.*field, (*next).*field, eased); };
    return {between(&Pose::x), between(&Pose::y), between(&Pose::rotation), between(&Pose::scaleX),
            between(&Pose::scaleY)};
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    for (const auto& [bone, keys] : bones) {
        const Pose& setup = skeleton.Data().bones[bone].setup;
        const Pose offset = OffsetAt(keys, time);
        // Offsets add but scales multiply, so the default Pose, with scale 1, leaves the setup
        // pose unchanged.
        skeleton.bones[bone] = {setup.x + offset.x, setup.y + offset.y, setup.rotation + offset.rotation,
                                setup.scaleX * offset.scaleX, setup.scaleY * offset.scaleY};
    }
    for (const auto& [slot, keys] : slots) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &SlotKey::time);
        skeleton.Show(slot,
                      next == keys.begin() ? skeleton.Data().slots[slot].attachment : std::prev(next)->attachment);
    }
}

}  // namespace tilewyrm
