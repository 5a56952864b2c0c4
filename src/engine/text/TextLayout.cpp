/*
 * Fits a text into a box by trying sizes from the style's own downwards until the wrapped lines
 * fit. Runs are measured at size 1, so for each size the box is divided by it and the same word
 * runs are broken into lines anew. At the least size the text is split into single characters
 * instead, which may break anywhere, lose their end to an ellipsis if they still don't fit, and
 * are rejoined where their script needs it. Lines keep their reading order until Place puts the
 * runs from left to right and gives them positions.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/text/Bidi.h"
#include "engine/text/Fonts.h"
#include "engine/text/Scripts.h"
#include "engine/text/TextRuns.h"

namespace tilewyrm {
namespace {

// Relative to the text's size.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;

constexpr float kShrinkStep = 0.95f;
constexpr std::string_view kEllipsis = "…";

using Line = std::vector<TextRun>;

float WidthOf(std::span<const TextRun> runs) {
    float width = 0;
    for (const TextRun& run : runs) width += run.width;
    return width;
}

/// Fills lines up to `limit`. Where a line has no place to break, it breaks between any two runs or overflows.
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, float limit, bool breakAnywhere) {
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        if (run.IsLineBreak()) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        line.push_back(run);
        // A blank may overhang, since the run after it makes the break and the blank is then
        // dropped. A run alone on its line stays, however wide it is.
        if (run.IsBlank() || line.size() == 1 || WidthOf(line) <= limit) continue;

        auto start = line.end() - 1;
        while (start != line.begin() && !start->mayStartLine) --start;
        // The line grows past the limit here, so Room::Holds refuses it and LayOutText goes on to
        // a smaller size.
        if (start == line.begin() && !breakAnywhere) continue;
        if (start == line.begin()) start = line.end() - 1;
        Line next(start, line.end());
        line.erase(start, line.end());
        while (!line.empty() && line.back().IsBlank()) line.pop_back();
        lines.push_back(std::move(next));
    }
    return lines;
}

/// The room in a box, in multiples of one text size.
struct Room {
    Room(const Rect& box, const TextStyle& style, float size) {
        const Vec2 extent = box.Size();
        if (extent.x > 0) width = extent.x / size;
        // The first line takes one text size and each further one a whole step. A height of 100 at
        // size 40 with spacing 1 gives 1 + floor(1.5 / 1.2) = 2 lines.
        if (extent.y > 0)
            lineCount = 1 + std::max(0.f, std::floor((extent.y / size - 1) / (kLineHeight * style.lineSpacing)));
        // The count is at least 1 even in a box lower than one line, so such a box is refused by
        // this flag.
        holdsALine = extent.y <= 0 || extent.y >= size;
        wrapWidth = style.wrap ? width : INFINITY;
    }

    bool Holds(const std::vector<Line>& lines) const {
        return holdsALine && lines.size() <= lineCount &&
               std::ranges::all_of(lines, [&](const Line& line) { return WidthOf(line) <= width; });
    }

    float width = INFINITY;
    float wrapWidth;
    float lineCount = INFINITY;
    bool holdsALine;
};

void CutToFit(std::vector<Line>& lines, const Room& room) {
    const bool losesLines = lines.size() > room.lineCount;
    if (losesLines) lines.resize(static_cast<size_t>(room.lineCount));
    const TextRun ellipsis = SplitIntoRuns(kEllipsis, false, RunLength::Words).runs.front();
    for (Line& line : lines) {
        // When lines were dropped, the last one left gets an ellipsis even if it fits, to show
        // that the text goes on.
        if (WidthOf(line) <= room.width && !(losesLines && &line == &lines.back())) continue;
        const uint8_t paragraphLevel = line.empty() ? 0 : line.front().paragraphLevel;
        // Runs go from the reading end until the ellipsis fits too. Widths 3, 1, 1, 1 with an
        // ellipsis of 1 in a room of 5 start at 7 and lose two runs. An ellipsis wider than the
        // room still stands, alone.
        for (float width = WidthOf(line) + ellipsis.width; !line.empty() && width > room.width; line.pop_back()) {
            width -= line.back().width;
        }
        // It stands where the line's reading ends, which is its left end in a right-to-left paragraph.
        line.push_back(ellipsis);
        line.back().level = line.back().paragraphLevel = paragraphLevel;
    }
}

/// Joins the letters of a word that was set one by one back into a run, in the scripts whose letters change with
/// their neighbours.
void RejoinWords(std::vector<Line>& lines) {
    const auto joins = [](const TextRun& last, const TextRun& run) {
        return !IsSetLetterByLetter(run.script) && !run.IsBlank() && !last.IsBlank() && last.font == run.font &&
               last.color == run.color && last.script == run.script && last.level == run.level;
    };
    for (Line& line : lines) {
        Line joined;
        std::vector<bool> grown;
        for (TextRun& run : line) {
            if (joined.empty() || !joins(joined.back(), run)) {
                joined.push_back(std::move(run));
                grown.push_back(false);
                continue;
            }
            joined.back().text += run.text;
            grown.back() = true;
        }
        // Joined letters can differ in width from the same letters apart, so the sum of the old
        // widths won't do.
        for (size_t i = 0; i < joined.size(); ++i) {
            if (grown[i]) joined[i].width = joined[i].font->Measure(joined[i].text, joined[i].GetShaping());
        }
        line = std::move(joined);
    }
}

/// Indices of the line's runs from left to right.
std::vector<size_t> VisualOrderOf(const Line& line) {
    // An empty line leaves here too, so there is a front run to read below.
    if (std::ranges::all_of(line, [](const TextRun& run) { return run.level == 0; })) {
        std::vector<size_t> order(line.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    std::vector<BidiPiece> pieces;
    for (const TextRun& run : line) pieces.push_back({run.level, run.IsBlank()});
    return VisualOrder(pieces, line.front().paragraphLevel);
}

void Place(std::vector<Line>& lines, const TextStyle& style, const Rect& box, TextLayout& layout) {
    const float size = layout.size;
    const float step = size * kLineHeight * style.lineSpacing;
    const float height = size + step * (lines.size() - 1);
    const Vec2 anchor = box.At(style.align);

    // The y axis points up, and this is the middle of the top line. Two lines of size 40 with a
    // step of 48 are 88 high; centred on 50, their middles are at 74 and 26.
    float middle = anchor.y + height * (1 - style.align.y) - size / 2;
    layout.extent = {anchor, anchor};
    for (Line& line : lines) {
        float x = anchor.x - WidthOf(line) * size * style.align.x;
        layout.extent = layout.extent.Including({x, middle + size / 2});
        layout.end = {x, middle};
        // The index counts in reading order while x moves from left to right, so the run that ends
        // the reading may be met first.
        for (const size_t index : VisualOrderOf(line)) {
            TextRun& run = line[index];
            run.position = {x, middle - size * kCapitalHeight / 2};
            const float left = x;
            x += run.width * size;
            // The caret stands where the reading of the line ends.
            if (index + 1 == line.size()) layout.end = {run.level % 2 == 1 ? left : x, middle};
            if (!run.IsBlank()) layout.runs.push_back(std::move(run));
        }
        layout.extent = layout.extent.Including({x, middle - size / 2});
        middle -= step;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    const SplitText words = SplitIntoRuns(text, style.tags, RunLength::Words);
    const float leastSize = std::max(1.f, std::min(style.minSize, style.size));
    TextLayout layout{.size = std::max(style.size, leastSize), .lacksGlyph = words.lacksGlyph};

    std::vector<Line> lines;
    // The last step is clamped, so the least size itself is tried before characters are split.
    for (;; layout.size = std::max(leastSize, layout.size * kShrinkStep)) {
        const Room room(box, style, layout.size);
        lines = BreakLines(words.runs, room.wrapWidth, false);
        if (room.Holds(lines)) break;
        if (layout.size > leastSize) continue;

        lines = BreakLines(SplitIntoRuns(text, style.tags, RunLength::Characters).runs, room.wrapWidth, true);
        layout.cut = !room.Holds(lines);
        if (layout.cut) CutToFit(lines, room);
        RejoinWords(lines);
        break;
    }
    Place(lines, style, box, layout);
    return layout;
}

}  // namespace tilewyrm
