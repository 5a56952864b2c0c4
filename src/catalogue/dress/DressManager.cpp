/*
 * Maps numeric text codes to theme, grade and source names by their position in short lists, and
 * puts the matching source icon on an image. The order of each list is therefore its meaning:
 * inserting a name shifts all the codes after it.
 */
#include "catalogue/dress/DressManager.h"

#include <initializer_list>
#include <string>

#include "engine/ui/Image.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kHiddenSource = "6";

/// Picks from names that are numbered from 1. Only the exact text of a number counts: "01" is no code.
std::string_view NameOfCode(std::string_view code, std::initializer_list<std::string_view> names,
                            std::string_view otherwise = "") {
    int number = 1;
    for (std::string_view name : names) {
        // Grade "2" meets the second name and gives "A"; "4" runs past the list and gives "N".
        if (code == std::to_string(number++)) return name;
    }
    return otherwise;
}

}  // namespace

std::string_view DressManager::GetThemeId(std::string_view id) {
    return NameOfCode(id, {"christmas", "rock", "student", "pagent", "hanbok"});
}

std::string_view DressManager::GetItmeBgSpriteName(std::string_view grade) {
    return NameOfCode(grade, {"S", "A", "B"}, "N");
}

std::string_view DressManager::GetSourceSpriteName(std::string_view access) {
    return NameOfCode(access, {"cloth_shop", "spin", "level", "pk", "wish"});
}

void DressManager::SetSource(const SpriteAtlas& type, Image& from, std::string_view access) {
    // Tested before the lookup, which has five names and would treat "6" like an unknown code,
    // leaving the image visible.
    if (access == kHiddenSource) {
        from.SetActive(false);
        return;
    }
    const std::string name(GetSourceSpriteName(access));
    if (!name.empty()) from.SetSprite(type.GetSprite(name));
}

}  // namespace tilewyrm
