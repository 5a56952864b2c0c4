/*
 * Runs the falling ornaments and the end item's effect on a bare stage, built from templates or
 * small JSON nodes. Components are registered once per test, time is advanced by hand, and the
 * nodes' rotation, position and active state are then read back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/layout/ComponentRegistry.h"
#include "levels/Components.h"
#include "levels/extras/EndItemAnimation.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

class OrnamentsTest : public StageTest {
protected:
    // The component names in the JSON can be resolved only after this registration, so it has to
    // come before the first Build.
    OrnamentsTest() { RegisterLevelsComponents(ComponentRegistry::Instance()); }

    static Node& Ornament(const std::string& name, int rotation = 0) {
        // The doubled braces are literal ones for fmt. The component is attached with no settings,
        // so the node's name alone tells the ornaments apart.
        return Build(fmt::format(R"({{"name": "{}", "rotation": {}, "LevevShipin": {{}}}})", name, rotation));
    }
};

TEST_F(OrnamentsTest, TakeTurnsAndEachFallsForAMinute) {
    const Node& sky = Build(R"({"template": "UIPrefab/Level/Ornaments"})");
    const auto falling = [&sky] {
        std::string names;
        for (const Node* child : sky.Children()) names += child->IsActiveSelf() ? child->Name() : "";
        return names;
    };
    Advance(16);
    EXPECT_EQ(falling(), "01");
    EXPECT_LT(sky.Find("0")->Position().y, sky.Find("1")->Position().y - 500);
    // The figures fit a start every 15 seconds and a fall of 60: at second 76, 1 (15 to 75) is
    // gone, 2, 3 and 4 began at 30, 45 and 60, and 0 began again at 75.
    Advance(60);
    EXPECT_EQ(falling(), "2340");
}

TEST_F(OrnamentsTest, MoveAsTheirNamesSay) {
    const Node& spinner = Ornament("3");
    const Node& swinger = Ornament("4", 90);
    const Node& butterfly = Ornament("2");
    const Node& still = Ornament("leaf");
    Advance(1);
    EXPECT_GT(std::abs(spinner.Rotation()), 55);
    // The swinger was built at 90 degrees, so a value near 0 shows that its starting rotation does
    // not last.
    EXPECT_NEAR(swinger.Rotation(), 0, 0.5);
    Advance(2);
    EXPECT_GT(butterfly.Rotation(), 9);
    Advance(3);
    EXPECT_LT(butterfly.Rotation(), -9);
    Advance(40);
    // By now 46 seconds have passed and the swing must have settled to within a degree.
    EXPECT_LE(std::abs(swinger.Rotation()), 1);
    EXPECT_EQ(still.Position(), Vec2(0));
}

TEST_F(OrnamentsTest, APrizeShowsItsEffectOnlyWhenItIsWanted) {
    const Node& wanted = Build(R"({"template": "UIPrefab/Level/EndItem"})");
    const Node& plain = Build(R"({"template": "UIPrefab/Level/EndItem", "EndItemAnimation": {"isbool": false}})");
    Frames(2);
    EXPECT_TRUE(wanted.Find("eff")->IsActiveSelf());
    EXPECT_FALSE(plain.Find("eff")->IsActiveSelf());
    // SetInfo turns the effect on even where isbool kept it off at the start.
    plain.Get<EndItemAnimation>()->SetInfo();
    EXPECT_TRUE(plain.Find("eff")->IsActiveSelf());
}

}  // namespace
}  // namespace tilewyrm
