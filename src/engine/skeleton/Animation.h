#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace tilewyrm {

class Skeleton;

/// A place, a turn and a size, relative to a bone.
struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0;  ///< Degrees anticlockwise.
    float scaleX = 1;
    float scaleY = 1;

    Transform ToTransform() const { return Transform::From({x, y}, rotation, {scaleX, scaleY}); }
};

/// How far a bone is from its setup pose at one moment.
struct BoneKey : Pose {
    float time = 0;
};

/// What a slot shows from one moment on; nothing when the name is empty.
struct SlotKey {
    float time = 0;
    std::string attachment;
};

/// The keys, in order of time, of the bone or slot with this index.
template <class Key>
struct Timeline {
    size_t target = 0;
    std::vector<Key> keys;
};

/// Keyframes for some of a skeleton's bones and slots. Bones ease in and out of every key.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<BoneKey>> bones;
    std::vector<Timeline<SlotKey>> slots;

    /// Poses the keyed bones and slots. Before its first key each is in its setup pose.
    void Apply(Skeleton& skeleton, float time) const;
    /// Puts the keyed bones and slots back in their setup pose.
    void Release(Skeleton& skeleton) const { Apply(skeleton, -1); }
};

}  // namespace tilewyrm
