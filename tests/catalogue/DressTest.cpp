#include <gtest/gtest.h>

#include "catalogue/dress/DressManager.h"
#include "catalogue/dress/TransforMation.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

TEST(DressManager, NamesOnlyTheExactTextsOfKnownCodes) {
    const struct {
        std::string_view code, theme, rarity, source;
    } cases[] = {
        {"1", "christmas", "S", "cloth_shop"},
        {"3", "student", "B", "level"},
        {"4", "pagent", "N", "pk"},
        {"5", "hanbok", "N", "wish"},
        {"0", "", "N", ""},
        {"6", "", "N", ""},
        {"01", "", "N", ""},
        {"100", "", "N", ""},
        {"", "", "N", ""},
    };
    for (const auto& [code, theme, rarity, source] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(DressManager::GetThemeId(code), theme);
        EXPECT_EQ(DressManager::GetItmeBgSpriteName(code), rarity);
        EXPECT_EQ(DressManager::GetSourceSpriteName(code), source);
    }
}

using DressEntries = EngineTest;

TEST_F(DressEntries, LastForOneRun) {
    TransforMation::listData().push_back({"4", "5", "1", "1"});
    EXPECT_EQ(TransforMation::listData().size(), 1u);
    Restart();
    EXPECT_TRUE(TransforMation::listData().empty());
}

}  // namespace
}  // namespace tilewyrm
