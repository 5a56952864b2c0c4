#pragma once

#include <string_view>

namespace tilewyrm {

/// Tells a layout editor to show a field without letting it be changed.
struct EditorReadOnlyAttribute {};

/// Gives a layout editor the name to show for a field or a value of an enumeration.
struct EnumAttirbute {
    std::string_view name;
};

}  // namespace tilewyrm
