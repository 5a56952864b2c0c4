#pragma once

#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace tilewyrm {

/// The whole game, once in each of its languages.
class LanguagesTest : public GameTest, public testing::WithParamInterface<const char*> {
public:
    static auto Locales() { return testing::Values("en-US", "zh-Hans-CN", "zh-Hant-TW"); }

protected:
    LanguagesTest() { options.locale = GetParam(); }

    /// Checks every text at and below a node, hidden or not.
    static void ExpectReadable(const Node& root) {
        for (const Text* text : root.GetAllInChildren<Text>()) {
            const TextLayout& layout = text->GetLayout();
            EXPECT_FALSE(layout.cut) << text->GetNode().Path() << " has no room for: " << text->GetText();
            EXPECT_FALSE(layout.lacksGlyph) << text->GetNode().Path() << " lacks a glyph of: " << text->GetText();
        }
    }
};

}  // namespace tilewyrm
