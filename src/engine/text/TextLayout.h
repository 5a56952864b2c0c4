#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/text/Shaping.h"

namespace tilewyrm {

class Font;

/// How a text is set. Lengths are design units.
struct TextStyle {
    float size = 40;
    /// The text shrinks down to this before it is cut.
    float minSize = 20;
    bool wrap = true;
    /// Whether <color=#rrggbb> tags count.
    bool tags = false;
    /// Where the text stands in its box, as fractions from the bottom left.
    Vec2 align{0.5f};
    float lineSpacing = 1;
    float outline = 0;
    /// How far a second outline drops below the first.
    float shadow = 0;
    Color outlineColor = Color::Rgb(0);

    bool operator==(const TextStyle&) const = default;
};

/// Characters that are set in one go: one font, one colour, one script, one direction, and no place to break between
/// them.
struct TextRun {
    std::string text;
    Font* font = nullptr;
    /// From a tag; otherwise the text's own colour.
    std::optional<Color> color;
    /// An ISO 15924 tag, which picks the rules that join and place its letters.
    uint32_t script = ScriptTag("Zzzz");
    /// From the bidirectional algorithm: the run's level, odd where it reads right to left, and its paragraph's.
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;
    /// At size 1.
    float width = 0;
    bool mayStartLine = false;
    /// Where its baseline begins, once it is placed.
    Vec2 position{0};

    Shaping GetShaping() const { return {script, level % 2 == 1}; }
    bool IsBlank() const { return text == " "; }
    bool IsLineBreak() const { return text == "\n"; }
};

/// A text that has been fitted into a box.
struct TextLayout {
    std::vector<TextRun> runs;
    float size = 0;
    /// What the lines cover.
    Rect extent;
    /// The middle of the last line's end, where a caret stands.
    Vec2 end{0};
    /// The text did not fit even at its least size.
    bool cut = false;
    bool lacksGlyph = false;
};

/// Wraps, shrinks and at last cuts a text so that it fits. A box without a width or a height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace tilewyrm
