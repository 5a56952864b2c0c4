#pragma once

#include <string>

#include "framework/util/Utility.h"

namespace tilewyrm {

/// A player has no name before their first login, and is simply "Player" on a name plate until then.
inline std::string ShownName(const std::string& name) {
    return name.empty() ? Utility::GetLanguage(TextId::kPlayer) : name;
}

}  // namespace tilewyrm
