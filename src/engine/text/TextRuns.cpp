#include "engine/text/TextRuns.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"
#include "engine/layout/Theme.h"
#include "engine/text/Bidi.h"
#include "engine/text/Clusters.h"
#include "engine/text/Fonts.h"
#include "engine/text/Scripts.h"

namespace tilewyrm {
namespace {

/// More than any box shows; it bounds the work that another player's name can cause.
constexpr size_t kMaxBytes = 8000;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kClosingMarks = U"，。！？：；、）》」』…,.!?:;)";
constexpr std::u32string_view kColorTag = U"<color=";
constexpr std::u32string_view kColorEndTag = U"</color>";

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kClosingMarks.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The text up to `kMaxBytes`, less the last cluster, which the cut may have split, unless it is the only one.
std::u32string Bounded(std::string_view text) {
    if (text.size() <= kMaxBytes) return DecodeUtf8(text);
    std::u32string characters = DecodeUtf8(text.substr(0, kMaxBytes));
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    if (boundaries.size() > 2) characters.resize(boundaries[boundaries.size() - 2]);
    return characters;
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

/// The characters that are shown, without the tags, each with the colour that a tag gives it.
struct Tinted {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

Tinted TakeTags(std::u32string_view text, bool tags) {
    Tinted tinted;
    std::optional<Color> color;
    while (!text.empty()) {
        if (tags && TakeTag(text, color)) continue;
        tinted.characters += text.front();
        tinted.colors.push_back(color);
        text.remove_prefix(1);
    }
    return tinted;
}

/// Where a character stands in the order of directions, and which script sets it.
struct Placement {
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;
    uint32_t script = 0;
};

/// Each paragraph takes its direction from its own first letter that has one.
std::vector<Placement> PlacementsOf(std::u32string_view characters) {
    std::vector<Placement> placements;
    placements.reserve(characters.size());
    for (size_t start = 0;;) {
        const size_t end = std::min(characters.find('\n', start), characters.size());
        const std::u32string_view paragraph = characters.substr(start, end - start);
        const EmbeddingLevels levels = EmbeddingLevelsOf(paragraph);
        const std::vector<uint32_t> scripts = ScriptsOf(paragraph);
        for (size_t i = 0; i < paragraph.size(); ++i)
            placements.push_back({levels.levels[i], levels.paragraph, scripts[i]});
        if (end == characters.size()) return placements;
        placements.push_back({levels.paragraph, levels.paragraph, ScriptTag("Zyyy")});
        start = end + 1;
    }
}

}  // namespace

SplitText SplitIntoRuns(std::string_view text, bool tags, RunLength length) {
    SplitText split;
    auto& runs = split.runs;
    auto& fonts = Fonts::Instance();
    const Tinted tinted = TakeTags(Bounded(text), tags);
    const std::u32string_view characters = tinted.characters;
    // Direction marks count here, though they are not drawn.
    const std::vector<Placement> placements = PlacementsOf(characters);
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    char32_t previous = '\n';
    bool glued = false;

    for (size_t k = 0; k + 1 < boundaries.size(); ++k) {
        const size_t start = boundaries[k];
        std::u32string_view cluster = characters.substr(start, boundaries[k + 1] - start);
        const bool isLineBreak = cluster.find('\n') != std::u32string_view::npos;
        if (isLineBreak) cluster = U"\n";
        // A cluster of nothing but invisible characters is left out; one that is part of a letter stays with it,
        // for the shaper.
        const auto visible = std::ranges::find_if_not(cluster, IsInvisible);
        if (!isLineBreak && visible == cluster.end()) {
            glued = glued || std::ranges::any_of(cluster, GluesItsNeighbours);
            continue;
        }
        const char32_t character = isLineBreak ? '\n' : *visible;
        const size_t first = isLineBreak ? start + cluster.size() - 1 : start + (visible - cluster.begin());
        const std::optional<Color>& color = tinted.colors[first];
        const Placement& placement = placements[first];

        Font* font = fonts.For(isLineBreak ? U" " : cluster);
        std::u32string partly;
        if (!font) {
            split.lacksGlyph = true;
            // No font has all of it, so its first letter is drawn with what of the rest that letter's font has.
            font = fonts.For({&character, 1});
            if (font) {
                std::ranges::copy_if(cluster, std::back_inserter(partly),
                                     [&](char32_t c) { return IsInvisible(c) || font->Has(c); });
                cluster = partly;
            } else {
                cluster = U"?";
                font = fonts.For(cluster);
            }
            if (!font) throw Error("none of the fonts that {} names is installed", Theme::kFile);
        }
        const bool mayStartLine = !std::exchange(glued, false) && MayBreakBetween(previous, character);
        const bool continuesRun = length == RunLength::Words && previous > ' ' && character > ' ' && !mayStartLine &&
                                  runs.back().font == font && runs.back().color == color &&
                                  runs.back().level == placement.level && runs.back().script == placement.script;
        if (!continuesRun) {
            runs.push_back({.font = font,
                            .color = color,
                            .script = placement.script,
                            .level = placement.level,
                            .paragraphLevel = placement.paragraphLevel,
                            .mayStartLine = mayStartLine});
        }
        runs.back().text += EncodeUtf8(cluster);
        previous = character;
    }
    for (TextRun& run : runs) run.width = run.IsLineBreak() ? 0 : run.font->Measure(run.text, run.GetShaping());
    // A run that takes no room draws nothing either.
    std::erase_if(runs, [](const TextRun& run) { return run.width <= 0 && !run.IsLineBreak(); });
    return split;
}

}  // namespace tilewyrm
