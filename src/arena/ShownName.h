#pragma once

#include <string>

#include "framework/settings/PlayerName.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

/// A player has no name before their first login, and is simply "Player" on a name plate until then; so is one whose
/// name shows nothing.
inline std::string ShownName(const std::string& name) {
    return IsEmptyName(name) ? Utility::GetLanguage(TextId::kPlayer) : OneLineName(name);
}

}  // namespace tilewyrm
