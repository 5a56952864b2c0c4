/*
 * Turns a skeleton file into data that figures share, replacing names with indices and scaling
 * positions on the way. Load keeps one result for each path and leaves the conversion to Parse.
 * Parse reads bones, slots, skins and animations in that order, because each stage looks up names
 * in the lists filled before it. An unknown name throws, so the finished data holds no unresolved
 * reference to a bone or slot.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"

namespace tilewyrm {
namespace {

struct LoadedSkeletons {
    std::map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

template <class Named>
size_t IndexOf(const std::vector<Named>& items, const std::string& name, std::string_view kind) {
    // The first match wins, so a second item of the same name cannot be reached by name.
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) throw Error("there is no {} \"{}\"", kind, name);
    return found - items.begin();
}

// Only the position is a length; rotation and the scale factors stay. At scale 0.5 a pose at (10,
// 4) moves to (5, 2).
Pose Scaled(Pose pose, float scale) {
    pose.x *= scale;
    pose.y *= scale;
    return pose;
}

/// A mesh's vertices lie where its picture would, as a region, in the setup pose.
std::shared_ptr<MeshShape> ReadShape(const SkeletonData& data, const SkeletonFile::Picture& picture, size_t slotBone,
                                     Vec2 size) {
    // The comparison is signed: with four vertices, 0 to 3 pass, and both -1 and 4 are refused.
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(picture.vertices); };
    if (picture.triangles.size() % 3 != 0 || !std::ranges::all_of(picture.triangles, isVertex)) {
        throw Error("the triangles of \"{}\" do not fit its vertices", picture.name);
    }
    auto shape = std::make_shared<MeshShape>(
        MeshShape{.triangles = picture.triangles, .hullLength = picture.hull, .edges = picture.edges});
    // A temporary skeleton with bones alone lends its BoneTransforms, which gives the setup pose.
    // All bones must have been read by now.
    const auto setup = Skeleton(std::make_shared<SkeletonData>(SkeletonData{.bones = data.bones})).BoneTransforms();
    const Transform place = setup[slotBone] * Scaled(picture, data.scale).ToTransform();
    for (const auto& vertex : picture.vertices) {
        shape->regionUVs.emplace_back(vertex.u, vertex.v);
        // Texture coordinates run from the top left, positions from the centre with y upwards. For
        // a size of 100 by 40, (0, 0) becomes (-50, 20) and (1, 1) becomes (50, -20), before
        // `place` moves them.
        const Vec2 position = place.Apply(Vec2(vertex.u - 0.5f, 0.5f - vertex.v) * size);
        auto& pulls = shape->vertices.emplace_back();
        const auto tieTo = [&](size_t bone, float weight) {
            // The position is stored in the bone's own space, so applying the bone's setup
            // transform gives `position` back, and a moved bone takes the vertex along.
            pulls.push_back({bone, setup[bone].Inverse().Apply(position), weight});
        };
        for (const auto& [bone, weight] : vertex.weights) tieTo(IndexOf(data.bones, bone, "bone"), weight);
        // A vertex without weights follows the slot's bone alone.
        if (pulls.empty()) tieTo(slotBone, 1);
    }
    return shape;
}

std::shared_ptr<Attachment> ReadAttachment(const SkeletonData& data, const SkeletonFile::Picture& picture,
                                           size_t slot) {
    // The region is built even for a mesh, which takes its atlas region and its size from it.
    auto rigid = RegionAttachment::FromRegion(AtlasRegion::Of(Sprite::Load(picture.sprite)), data.scale, 0);
    rigid->name = picture.name;
    rigid->pose = Scaled(picture, data.scale);
    rigid->UpdateOffset();
    if (picture.vertices.empty()) return rigid;

    auto mesh = std::make_shared<MeshAttachment>();
    mesh->name = picture.name;
    mesh->path = picture.sprite;
    mesh->region = rigid->region;
    mesh->shape = ReadShape(data, picture, data.slots[slot].bone, rigid->size);
    mesh->UpdateUVs();
    return mesh;
}

Skin ReadSkin(const SkeletonData& data, const SkeletonFile::Skin& written) {
    Skin skin{written.name};
    for (const auto& picture : written.attachments) {
        const size_t slot = IndexOf(data.slots, picture.slot, "slot");
        // A later picture with the same slot and name replaces the earlier one.
        skin.attachments[{slot, picture.name}] = ReadAttachment(data, picture, slot);
    }
    return skin;
}

// The clip comes by value because its bone keys are scaled in place.
Animation ReadAnimation(const SkeletonData& data, SkeletonFile::Clip clip) {
    Animation animation{clip.name};
    const auto add = [&]<class Key>(std::vector<Timeline<Key>>& timelines, size_t target,
                                    const std::vector<Key>& keys) {
        // With the times in order, checking the first one covers the rest. Equal times pass: 0,
        // 0.5, 0.5 is accepted, and 0, 0.5, 0.3 is not.
        if (keys.empty() || keys.front().time < 0 || !std::ranges::is_sorted(keys, {}, &Key::time)) {
            throw Error("the keys of \"{}\" must run forward from time 0 or later", clip.name);
        }
        // The longest track decides: tracks that end at 0.8 and 1.2 give 1.2.
        animation.duration = std::max(animation.duration, keys.back().time);
        timelines.push_back({target, keys});
    };
    for (auto& [bone, keys] : clip.bones) {
        // Assigning through a Pose reference replaces only that part of the key and keeps its
        // time.
        for (Pose& key : keys) key = Scaled(key, data.scale);
        add(animation.bones, IndexOf(data.bones, bone, "bone"), keys);
    }
    for (const auto& [slot, keys] : clip.slots) add(animation.slots, IndexOf(data.slots, slot, "slot"), keys);
    return animation;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    // This refers to the map's own entry. If reading fails, the entry stays null and the next call
    // tries again.
    auto& loaded = Engine::Service<LoadedSkeletons>().byPath[path];
    if (loaded) return loaded;
    const Json json = ReadJsonFile(Resources::Path(path + ".json"));
    try {
        auto data = std::make_shared<SkeletonData>(Parse(json));
        data->name = path;
        return loaded = data;
    } catch (const Error& error) {
        throw Error("{}.json: {}", path, error.what());
    }
}

SkeletonData SkeletonData::Parse(const Json& json) {
    const auto file = FromJson<SkeletonFile::Root>(json);
    SkeletonData data{.scale = file.scale};
    for (const auto& bone : file.bones) {
        std::optional<size_t> parent;
        // Only the bones read so far are searched, so a bone that names itself or a later one as
        // parent throws. This rules out cycles and lets transforms be computed in one pass.
        if (!bone.parent.empty()) parent = IndexOf(data.bones, bone.parent, "earlier bone");
        data.bones.push_back({bone.name, parent, Scaled(bone, data.scale)});
    }
    for (const auto& slot : file.slots) {
        data.slots.push_back({slot.name, IndexOf(data.bones, slot.bone, "bone"), slot.attachment});
    }
    for (const auto& skin : file.skins) data.skins.push_back(ReadSkin(data, skin));
    for (const auto& clip : file.animations) data.animations.push_back(ReadAnimation(data, clip));
    return data;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &Skin::name);
    return found == skins.end() ? nullptr : &*found;
}

}  // namespace tilewyrm
