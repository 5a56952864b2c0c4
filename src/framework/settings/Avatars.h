#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/record/DataPath.h"

namespace tilewyrm {

/// The picture of an avatar number. Numbers also come from the server, so one without a picture shows the first.
inline Sprite AvatarSprite(int number) {
    const auto pathOf = [](int avatar) { return DataPath::AvatarPath + std::to_string(avatar); };
    return Sprite::Load(pathOf(Sprite::Exists(pathOf(number)) ? number : 1));
}

}  // namespace tilewyrm
