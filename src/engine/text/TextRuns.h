#pragma once

#include "engine/text/TextLayout.h"

namespace tilewyrm {

enum class RunLength { Words, Characters };

struct SplitText {
    std::vector<TextRun> runs;
    /// Some character is in no font and shows as a question mark.
    bool lacksGlyph = false;
};

/// Splits a text wherever its font or colour changes or a line may break, and measures the pieces.
SplitText SplitIntoRuns(std::string_view text, bool tags, RunLength length);

}  // namespace tilewyrm
