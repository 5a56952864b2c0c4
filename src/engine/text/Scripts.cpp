/*
 * Looks up each character's script in HarfBuzz's Unicode data, lets characters without a script of
 * their own take a neighbour's, and tells which scripts can be set one character at a time.
 */
#include "engine/text/Scripts.h"

#include <hb.h>

#include <algorithm>
#include <array>

namespace tilewyrm {
namespace {

bool IsOfAScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

}  // namespace

std::vector<uint32_t> ScriptsOf(std::u32string_view characters) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts;
    scripts.reserve(characters.size());
    for (const char32_t character : characters) scripts.push_back(hb_unicode_script(unicode, character));

    const auto first = std::ranges::find_if(scripts, IsOfAScript);
    // Characters ahead of the first letter take that letter's script, so in "(a" the bracket
    // counts as Latin. Where no character has a script of its own, all of them stay Common.
    hb_script_t current = first == scripts.end() ? HB_SCRIPT_COMMON : *first;
    std::vector<uint32_t> tags;
    tags.reserve(scripts.size());
    for (const hb_script_t script : scripts) {
        if (IsOfAScript(script)) current = script;
        tags.push_back(hb_script_to_iso15924_tag(current));
    }
    return tags;
}

bool IsSetLetterByLetter(uint32_t script) {
    // The scripts that the game's own texts are written in, whose letters neither join nor move.
    static constexpr std::array kScripts{HB_SCRIPT_COMMON,   HB_SCRIPT_LATIN,  HB_SCRIPT_GREEK,
                                         HB_SCRIPT_CYRILLIC, HB_SCRIPT_HAN,    HB_SCRIPT_HIRAGANA,
                                         HB_SCRIPT_KATAKANA, HB_SCRIPT_HANGUL, HB_SCRIPT_BOPOMOFO};
    // Any script outside the list, "Zzzz" included, counts as one whose letters may join.
    return std::ranges::find(kScripts, hb_script_from_iso15924_tag(script)) != kScripts.end();
}

}  // namespace tilewyrm
