/*
 * Checks the general helpers: copying fields between unrelated classes, timing by the engine's
 * clock, and curve geometry. Clone finds fields through their Boost.Describe descriptions, so
 * Source and Target list theirs, and each pairs differently in name and access to cover one rule
 * of copying.
 */
#include <boost/describe/class.hpp>

#include "engine/scene/Scene.h"
#include "server/helpers/Besizer.h"
#include "server/helpers/Tool.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoFW {
namespace {

using HelpersTest = EngineTest;

struct Pet {
    int age = 0;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (age))

class Source {
public:
    std::string name = "ann";
    int onlyHere = 1;
    int hiddenThere = 2;
    std::shared_ptr<Pet> pet = std::make_shared<Pet>(7);
    std::shared_ptr<Pet> lost;

private:
    // Private here but public in Target, so it is copied; hiddenThere is the reverse and is not.
    int hiddenHere = 3;
    BOOST_DESCRIBE_CLASS(Source, (), (name, onlyHere, hiddenThere, pet, lost), (), (hiddenHere))
};

class Target {
public:
    int HiddenThere() const { return hiddenThere; }

    int hiddenHere = 0;
    std::string name;
    std::shared_ptr<Pet> pet;
    // Starts non-null so that the copy of Source's null pointer is visible.
    std::shared_ptr<Pet> lost = std::make_shared<Pet>();

private:
    int hiddenThere = 0;
    BOOST_DESCRIBE_CLASS(Target, (), (hiddenHere, name, pet, lost), (), (hiddenThere))
};

TEST_F(HelpersTest, CloneCopiesByNameIntoPublicFieldsAndSharesNothing) {
    const Source source;
    Target target;
    Tool::Clone(source, target);
    EXPECT_EQ(target.name, "ann");
    EXPECT_EQ(target.hiddenHere, 3);
    EXPECT_EQ(target.HiddenThere(), 0);
    EXPECT_EQ(target.lost, nullptr);
    // The pet must be an equal object of its own, not the same one shared.
    ASSERT_TRUE(target.pet && target.pet != source.pet);
    EXPECT_EQ(target.pet->age, 7);
}

TEST_F(HelpersTest, WatchLogsTheTimeSinceItsLastCall) {
    // Time before the first call must not count: it reports 0 ms, not 5000.
    engine->Step(5);
    // The braces must come out in the log as they are, so the text may not serve as a format.
    Tool::Watch("first {}");
    engine->Step(0.25f);
    Tool::Watch("second");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first {} total: 0 ms", "second total: 250 ms"}));
}

TEST_F(HelpersTest, CurvesPassThroughTheirPoints) {
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x is 3 + 1 = 4 and y is 3 + 3 = 6.
    EXPECT_EQ(Besizer::Bezier3({0, 0}, {0, 8}, {8, 8}, {8, 0}, 0.5f), Vec2(4, 6));
    // Two equal points have no direction, so the result is the point itself.
    EXPECT_EQ(Besizer::GetBetweenPointByDis({1, 1}, {1, 1}, 5), Vec2(1, 1));
    // A turn about the x axis keeps x and scales y by cos 60°, so 4 becomes 2.
    EXPECT_NEAR(Length(Besizer::Rotate({3, 4}, {9, 0}, 60) - Vec2(3, 2)), 0, 1e-5);
    // Two points stand for 0.5 and 1, so the start is not among them.
    EXPECT_EQ(Besizer{._pointCount = 2}.Bezier2Path({0, 0}, {4, 8}, {8, 0}), (std::vector<Vec2>{{4, 4}, {8, 0}}));

    Node& node = Scene::Instance().Create("coin");
    Besizer::DoBezierMov(node, {300, 400}, 1, true);  // From the origin, where the bend has no axis.
    Advance(1.1);
    EXPECT_NEAR(Length(node.Position() - Vec2(300, 400)), 0, 0.01);
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
