#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// The colours, fonts and styles that all layouts share, from UIPrefab/theme.json.
class Theme {
public:
    /// The resource that holds the theme, as messages name it.
    static constexpr const char* kFile = "UIPrefab/theme.json";

    Theme();
    static const Theme& Instance();

    /// A colour of the theme or "#rrggbb[aa]", optionally followed by "/" and an alpha. Throws for anything else.
    Color GetColor(std::string_view name) const;
    /// A piece of a node's description. Throws for an unknown name.
    const Json& GetStyle(const std::string& name) const;
    /// Font families, best first.
    std::vector<std::string> Fonts() const;

private:
    const Json* Find(const char* section, const std::string& name) const;

    std::shared_ptr<const Json> theme;
};

}  // namespace tilewyrm
