/*
 * Keeps one figure's changeable pose over constant data that it shares. Bones start from their
 * setup poses, and slots hold copies of a skin's attachments. SetSkin and Show change the names
 * that select an attachment and leave the lookup to Refill, while BoneTransforms works from the
 * poses as they are at the call.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace tilewyrm {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {
    for (const BoneData& bone : data->bones) bones.push_back(bone.setup);
    for (const SlotData& slot : data->slots) {
        slots.push_back({.name = slot.name, .attachmentName = slot.attachment});
        Refill(slots.size() - 1);
    }
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

void Skeleton::SetSkin(std::string_view name) {
    // Checked before anything changes, so a throw leaves the old skin in place.
    if (!data->FindSkin(name)) throw Error("{} has no skin \"{}\"", data->name, name);
    skinName = name;
    for (size_t slot = 0; slot < slots.size(); ++slot) Refill(slot);
}

void Skeleton::Show(size_t slot, const std::string& attachmentName) {
    // Refilling would replace the slot's own copy and lose any changes made to it.
    if (slots[slot].attachmentName == attachmentName) return;
    slots[slot].attachmentName = attachmentName;
    Refill(slot);
}

std::vector<Transform> Skeleton::BoneTransforms() const {
    std::vector<Transform> transforms;
    transforms.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // A parent has a lower index than its children, so its transform is already in the list.
        const auto parent = data->bones[i].parent;
        transforms.push_back((parent ? transforms[*parent] : Transform()) * bones[i].ToTransform());
    }
    return transforms;
}

void Skeleton::Refill(size_t slot) {
    slots[slot].attachment = nullptr;
    // The chosen skin wins over "default". If neither has the name, the slot stays empty.
    for (const Skin* skin : {data->FindSkin(skinName), data->FindSkin("default")}) {
        if (!skin) continue;
        const auto found = skin->attachments.find({slot, slots[slot].attachmentName});
        if (found == skin->attachments.end()) continue;
        slots[slot].attachment = found->second->Copy();
        return;
    }
}

}  // namespace tilewyrm
