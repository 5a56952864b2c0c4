/*
 * Checks how dress codes turn into theme and sprite names, how a source code changes an icon, and
 * how long the entry list lasts. The name lookups run without an engine; the other two tests need
 * EngineTest for its scene and its restart.
 */
#include <gtest/gtest.h>

#include "catalogue/dress/DressManager.h"
#include "catalogue/dress/TransforMation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

// Codes are matched as whole text, not as numbers: "01" and "100" miss although "1" is known. A
// miss gives an empty theme and source, but the rarity falls back to "N".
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

using DressSource = EngineTest;

TEST_F(DressSource, ChangesTheIconForKnownCodesAndNeverShowsItAgain) {
    auto& icon = Scene::Instance().Create("icon").Add<Image>();
    // The steps share one icon, so their order matters: "7" leaves the sprite set by "1", "6"
    // hides the icon but keeps that sprite, and "2" changes the sprite of an icon that stays
    // hidden.
    const struct {
        std::string_view code, sprite;
        bool shown;
    } steps[] = {
        {"1", "cloth_shop", true}, {"7", "cloth_shop", true}, {"6", "cloth_shop", false}, {"2", "spin", false}};
    for (const auto& [code, sprite, shown] : steps) {
        DressManager::SetSource({"Image/Dress"}, icon, code);
        EXPECT_EQ(icon.GetSprite().Name(), fmt::format("Image/Dress/{}", sprite)) << code;
        EXPECT_EQ(icon.GetNode().IsActiveSelf(), shown) << code;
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
