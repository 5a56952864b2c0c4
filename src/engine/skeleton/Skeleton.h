#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace tilewyrm {

/// A place on a bone that shows one picture at a time.
struct Slot {
    std::string name;
    /// This figure's own copy, or null: changing it changes no other figure.
    std::shared_ptr<Attachment> attachment;
    /// The name under which skins supply the picture.
    std::string attachmentName;
};

/// One figure's bones and slots in their current pose.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    /// Null when there is none.
    Slot* FindSlot(std::string_view name);

    /// Refills every slot from this skin; what it lacks comes from the skin "default". Throws when there is no such
    /// skin.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return skinName; }
    /// Makes a slot show the skin's attachment of this name, unless it already does.
    void Show(size_t slot, const std::string& attachmentName);

    /// Where each bone is, relative to the figure.
    std::vector<Transform> BoneTransforms() const;

    /// Both in the order of the data.
    std::vector<Pose> bones;
    std::vector<Slot> slots;

private:
    void Refill(size_t slot);

    std::shared_ptr<const SkeletonData> data;
    std::string skinName;
};

}  // namespace tilewyrm
