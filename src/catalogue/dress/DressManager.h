#pragma once

#include <string_view>

namespace tilewyrm {

class Image;
struct SpriteAtlas;

/// Turns the codes of the dress-up tables, written as whole numbers ("1"), into names and icons.
class DressManager {
public:
    // The featured themes. None is scheduled.
    static constexpr std::string_view curTheme1 = "";
    static constexpr std::string_view curTheme2 = "";
    static constexpr std::string_view nextTheme1 = "";
    static constexpr std::string_view nextTheme2 = "";
    static constexpr std::string_view curTheme = "";

    /// The name of a theme, or "" when it has none.
    static std::string_view GetThemeId(std::string_view id);

    /// The rarity letter that names an item's background sprite; "N" for any unknown grade.
    static std::string_view GetItmeBgSpriteName(std::string_view grade);

    /// The name of the icon for where a piece is obtained, or "" when that source has none.
    static std::string_view GetSourceSpriteName(std::string_view access);

    /// Shows that icon, from the atlas `type`. The code "6" hides the image for good; an unknown one changes nothing.
    static void SetSource(const SpriteAtlas& type, Image& from, std::string_view access);
};

}  // namespace tilewyrm
