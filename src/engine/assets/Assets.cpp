/*
 * Builds each kind of asset from bytes or from the game's resources, choosing the way at compile
 * time by T. Sprites and clips go through their own classes; the text kinds just keep path and
 * text, and their BuiltIn reads a resource and ends in FromFile. An Error thrown on the way
 * becomes null, while other exceptions pass through.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"

namespace tilewyrm {
namespace {

/// The usual one first.
template <class T>
constexpr std::array kExtensions = {""};
template <>
constexpr std::array kExtensions<Sprite> = {".png", ".svg"};
template <>
constexpr std::array kExtensions<AudioClip> = {".mp3", ".ogg"};
template <>
constexpr std::array kExtensions<Prefab> = {".json"};
template <>
constexpr std::array kExtensions<AnimationClip> = {".anim"};

/// Clips belong to the engine, since the mixer may still be playing one that nobody else holds.
std::shared_ptr<const AudioClip> Borrow(const AudioClip& clip) {
    // Sharing with an empty owner gives a pointer that is not null but counts and deletes nothing,
    // so the clip is never freed through it.
    return {std::shared_ptr<void>(), &clip};
}

}  // namespace

Node& Prefab::Instantiate(Node& parent) const {
    return Layout::InstantiateText(text, name, parent);
}

template <class T>
const char* Assets<T>::Extension() {
    return kExtensions<T>.front();
}

template <class T>
std::shared_ptr<const T> Assets<T>::FromFile(const std::string& path, const std::string& bytes) try {
    // TextAsset has only "" to match, and every path ends with that, so it takes any file.
    if (std::ranges::none_of(kExtensions<T>, [&](const char* each) { return path.ends_with(each); })) return nullptr;
    if constexpr (std::is_same_v<T, Sprite>) {
        return std::make_shared<Sprite>(Sprite::FromFile(path, bytes));
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return Borrow(AudioClip::FromBytes(path, bytes));
    } else {
        // The braces fill the members in order, so `name` must stay ahead of `text` in these
        // structs.
        return std::make_shared<T>(T{path, bytes});
    }
} catch (const Error&) {
    return nullptr;
}

template <class T>
std::shared_ptr<const T> Assets<T>::BuiltIn(const std::string& name) try {
    if constexpr (std::is_same_v<T, Sprite>) {
        return std::make_shared<Sprite>(Sprite::Load(name));
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return Borrow(AudioClip::Load(name));
    } else {
        const std::string path = name + Extension();
        const auto bytes = Resources::Read(path);
        return bytes ? FromFile(path, *bytes) : nullptr;
    }
} catch (const Error&) {
    return nullptr;
}

// The templates are defined in this source file, so other sources can link only to the kinds
// instantiated here. A new kind needs its own line.
template struct Assets<Sprite>;
template struct Assets<AudioClip>;
template struct Assets<Prefab>;
template struct Assets<AnimationClip>;
template struct Assets<TextAsset>;

}  // namespace tilewyrm
