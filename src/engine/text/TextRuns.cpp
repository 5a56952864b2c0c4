#include "engine/text/TextRuns.h"

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"
#include "engine/layout/Theme.h"
#include "engine/text/Fonts.h"

namespace tilewyrm {
namespace {

/// More than any box shows; it bounds the work that another player's name can cause.
constexpr size_t kMaxBytes = 8000;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kClosingMarks = U"，。！？：；、）》」』…,.!?:;)";
constexpr std::u32string_view kColorTag = U"<color=";
constexpr std::u32string_view kColorEndTag = U"</color>";

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t c) {
    return (c < ' ' && c != '\n') || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0xfe00 && c <= 0xfe0f);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kClosingMarks.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::optional<Color>& color) {
    if (text.starts_with(kColorEndTag)) {
        text.remove_prefix(kColorEndTag.size());
        color.reset();
        return true;
    }
    if (!text.starts_with(kColorTag)) return false;
    const size_t end = text.find('>');
    if (end == std::u32string_view::npos) return false;
    const auto named = Color::Parse(EncodeUtf8(text.substr(kColorTag.size(), end - kColorTag.size())));
    if (!named) return false;
    text.remove_prefix(end + 1);
    color = named;
    return true;
}

}  // namespace

SplitText SplitIntoRuns(std::string_view text, bool tags, RunLength length) {
    SplitText split;
    auto& runs = split.runs;
    auto& fonts = Fonts::Instance();
    const std::u32string characters = DecodeUtf8(text.substr(0, kMaxBytes));
    std::optional<Color> color;
    char32_t previous = '\n';

    for (std::u32string_view rest = characters; !rest.empty();) {
        if (tags && TakeTag(rest, color)) continue;
        char32_t character = rest.front();
        rest.remove_prefix(1);
        if (IsInvisible(character)) continue;

        Font* font = fonts.For(character == '\n' ? ' ' : character);
        if (!font) {
            split.lacksGlyph = true;
            character = '?';
            font = fonts.For(character);
            if (!font) throw Error("none of the fonts that {} names is installed", Theme::kFile);
        }
        const bool mayStartLine = MayBreakBetween(previous, character);
        const bool continuesRun = length == RunLength::Words && previous > ' ' && character > ' ' && !mayStartLine &&
                                  runs.back().font == font && runs.back().color == color;
        if (!continuesRun) runs.push_back({.font = font, .color = color, .mayStartLine = mayStartLine});
        runs.back().text += EncodeUtf8({&character, 1});
        previous = character;
    }
    for (TextRun& run : runs) run.width = run.IsLineBreak() ? 0 : run.font->Measure(run.text);
    return split;
}

}  // namespace tilewyrm
