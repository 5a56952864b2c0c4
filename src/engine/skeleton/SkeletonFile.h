/*
 * Describes the layout of a skeleton file as plain structs, whose bases and members Boost.Describe
 * makes available to reflection. SkeletonData::Parse reads a Root through them and resolves the
 * names to indices. A member has to appear in its struct's list as well, or reflection does not
 * see it.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/skeleton/Animation.h"

namespace tilewyrm {

// These types belong to the enclosing namespace, and a description must stand in the namespace of
// its type.
BOOST_DESCRIBE_STRUCT(Pose, (), (x, y, rotation, scaleX, scaleY))
BOOST_DESCRIBE_STRUCT(BoneKey, (Pose), (time))
BOOST_DESCRIBE_STRUCT(SlotKey, (), (time, attachment))

/// A skeleton file as it is written, with names where the loaded data has indices.
namespace SkeletonFile {

struct Bone : Pose {
    std::string name;
    // Empty for a bone without a parent; otherwise the name of a bone earlier in the file.
    std::string parent;
};
BOOST_DESCRIBE_STRUCT(Bone, (Pose), (name, parent))

struct Slot {
    std::string name;
    std::string bone;
    std::string attachment;
};
BOOST_DESCRIBE_STRUCT(Slot, (), (name, bone, attachment))

struct Weight {
    std::string bone;
    float weight = 1;
};
BOOST_DESCRIBE_STRUCT(Weight, (), (bone, weight))

struct Vertex {
    float u = 0;
    float v = 0;
    // When empty, the vertex follows the slot's bone with weight 1.
    std::vector<Weight> weights;
};
BOOST_DESCRIBE_STRUCT(Vertex, (), (u, v, weights))

struct Picture : Pose {
    std::string slot;
    std::string name;
    std::string sprite;
    // Without vertices the picture is a plain region, with them a mesh.
    std::vector<Vertex> vertices;
    // Three vertex indices for each triangle: 0, 1, 2, 0, 2, 3 makes two.
    std::vector<int> triangles;
    int hull = 0;
    std::vector<int> edges;
};
BOOST_DESCRIBE_STRUCT(Picture, (Pose), (slot, name, sprite, vertices, triangles, hull, edges))

struct Skin {
    std::string name;
    std::vector<Picture> attachments;
};
BOOST_DESCRIBE_STRUCT(Skin, (), (name, attachments))

struct BoneTrack {
    std::string bone;
    std::vector<BoneKey> keys;
};
BOOST_DESCRIBE_STRUCT(BoneTrack, (), (bone, keys))

struct SlotTrack {
    std::string slot;
    std::vector<SlotKey> keys;
};
BOOST_DESCRIBE_STRUCT(SlotTrack, (), (slot, keys))

struct Clip {
    std::string name;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
};
BOOST_DESCRIBE_STRUCT(Clip, (), (name, bones, slots))

struct Root {
    // Multiplies x and y of bones, pictures and bone keys, but not their rotation or scale.
    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Clip> animations;
};
BOOST_DESCRIBE_STRUCT(Root, (), (scale, bones, slots, skins, animations))

}  // namespace SkeletonFile
}  // namespace tilewyrm
