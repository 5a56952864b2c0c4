#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace tilewyrm {

/// The pointer and the keys for components that ask every frame instead of listening, whatever node was hit. Nothing
/// is recorded before the first question.
namespace Input {

/// Whether the pointer went down just before this frame.
bool PointerWentDown();
/// The same for a key, named as by the Keyboard.
bool KeyWentDown(std::string_view key);

}  // namespace Input

}  // namespace tilewyrm
