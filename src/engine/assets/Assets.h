#pragma once

#include <memory>
#include <string>

namespace tilewyrm {

class AudioClip;
class Node;
class Sprite;

/// A stored object template: the text of a layout.
struct Prefab {
    Node& Instantiate(Node& parent) const;

    std::string name;
    std::string text;
};

/// The keyframes of one animation, as JSON text.
struct AnimationClip {
    std::string name;
    std::string text;
};

/// Any file, as it is.
struct TextAsset {
    std::string name;
    std::string text;
};

/// Makes assets of the kind T: Sprite, AudioClip, Prefab, AnimationClip or TextAsset. Both ways give null for an
/// asset that is missing, damaged or of another kind.
template <class T>
struct Assets {
    /// What the path of such an asset usually ends in; "" when there is no custom.
    static const char* Extension();

    static std::shared_ptr<const T> FromFile(const std::string& path, const std::string& bytes);
    /// From the game's own resources, by a path without the kind's extension.
    static std::shared_ptr<const T> BuiltIn(const std::string& name);
};

}  // namespace tilewyrm
