#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/skeleton/Animation.h"

namespace tilewyrm {

class Attachment;

/// A bone in its setup pose.
struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<size_t> parent;
    Pose setup;
};

/// A slot, and the bone that carries it.
struct SlotData {
    std::string name;
    size_t bone = 0;
    /// What the slot shows in the setup pose.
    std::string attachment;
};

/// One look of a figure: its pictures by slot index and attachment name.
struct Skin {
    std::string name;
    std::map<std::pair<size_t, std::string>, std::shared_ptr<const Attachment>> attachments;
};

/// What every figure of one kind has in common. docs/SKELETONS.md describes the file.
struct SkeletonData {
    /// Reads the resource `path`.json once for each engine. Throws an Error that names the file and its fault.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    /// Checks a file's content whole, and throws an Error at its first fault.
    static SkeletonData Parse(const Json& json);

    /// Null when there is none.
    const Skin* FindSkin(std::string_view skinName) const;

    std::string name;
    /// Design units to one unit of the file. Every length below has been multiplied by it.
    float scale = 1;
    std::vector<BoneData> bones;
    /// In drawing order.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace tilewyrm
