#pragma once

#include <string>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// The layout at a resource path, as it is written.
Json ReadLayoutFile(const std::string& path);

/// A node's description with its templates, styles and repeats worked in. Every node of the result has "children".
Json ExpandLayout(const Json& description);

/// Whether a key of a node's description names a component.
bool IsComponentKey(const std::string& key);

}  // namespace tilewyrm
