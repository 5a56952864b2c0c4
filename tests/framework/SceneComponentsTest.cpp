/*
 * Runs the game's scene components on small node trees built from JSON, with frames stepped by
 * hand. Each test builds its nodes, sets fields or callbacks, lets frames or seconds pass, and
 * then reads positions, scales, collider paths or recorded calls. Many components act only in a
 * frame, so a result read before the first step would still be the old one. Expected values follow
 * from the sizes and positions in the JSON.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Touches.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "framework/Components.h"
#include "framework/extras/effects/AnimatorEvent.h"
#include "framework/extras/effects/GoldEffect.h"
#include "framework/extras/physics/CollisionRelay.h"
#include "framework/extras/physics/Mesh2DColliderMaker.h"
#include "framework/extras/touch/PolygonImage.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

class SceneComponents : public StageTest {
protected:
    // Must come before the first Build, which can only create components whose names are
    // registered.
    SceneComponents() { RegisterFrameworkComponents(ComponentRegistry::Instance()); }

    // The effect starts inactive so that a test can set its fields before SetActive(true) sets it
    // off. Its inactive child is the pattern from which the coins are copied, and it stays the
    // first in the list of children.
    static GoldEffect& BuildCoins() {
        return *Build(R"({"children": [{"name": "purse", "pos": [400, 800]},
            {"name": "effect", "active": false, "GoldEffect": {"endGO": "../purse"}, "children": [
                {"active": false, "Shadow": {}, "Image": {}, "GoldEffectSub": {},
                 "ParticleSystem": {"sprites": "Image/UI/dot"}}]}]})")
                    .Bind<GoldEffect>("effect");
    }
};

TEST_F(SceneComponents, CoinsFanOutThenFlyToTheTargetWhichPulses) {
    GoldEffect& effect = BuildCoins();
    effect.goldCount = 2;
    effect.startRange = effect.endRange = 30;
    effect.SetActive(true);
    // The pattern and one copy.
    EXPECT_EQ(effect.GetNode().ChildCount(), 2) << "the first coin leaves at once";
    Advance(0.56);
    const auto coins = effect.GetNode().GetAllInChildren<GoldEffectSub>();
    // The pattern again, at index 0, and the two coins of goldCount. Inactive nodes are counted
    // too.
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(std::pair(coins[2]->startRange, coins[2]->endRange), std::pair(70, 90));
    EXPECT_NEAR(Length(coins[1]->GetNode().Position()), 250, 0.01);
    EXPECT_NEAR(coins[1]->shadow->Offset().y, -42, 3);

    // The pulse is over by the end, so the largest scale has to be caught frame by frame.
    float largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        largest = std::max(largest, effect.endGO->Scale().x);
    }
    EXPECT_GT(largest, 1.5f);
    EXPECT_EQ(effect.endGO->Scale(), Vec2(1));
    // Both positions are relative to their parents. They can be compared because the effect's node
    // has no offset of its own.
    EXPECT_LT(Length(coins[2]->GetNode().Position() - effect.endGO->Position()), 0.01f);
    EXPECT_FALSE(coins[2]->img->IsEnabled() || coins[2]->shadow->IsEnabled());
}

TEST_F(SceneComponents, ACoinWhoseTargetIsGoneVanishes) {
    GoldEffect& effect = BuildCoins();
    effect.SetActive(true);
    // Destroyed after the start, so the coin already on its way has to cope with a target that is
    // no longer there.
    effect.endGO->Destroy();
    Advance(1);
    EXPECT_FALSE(effect.GetNode().GetAllInChildren<GoldEffectSub>().at(1)->img->IsEnabled());
}

TEST_F(SceneComponents, ABurstWithoutRiseKeepsAFiniteShadowAndOnlyNamedEffectsSound) {
    const Node& music = Layout::Instantiate("UIPrefab/Common/MusicManager", Scene::Instance().Root());
    const auto playing = [&] {
        return std::ranges::count_if(music.GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
    };
    for (const auto& [name, sounds] :
         {std::pair{"other", 0}, {"EffectGold(Clone)", 1}, {"EffectClothCoin(Clone)", 1}}) {
        GoldEffect& effect = BuildCoins();
        effect.GetNode().SetName(name);
        effect.生成半径 = 0;
        // Sounds of an earlier round may still be playing, so only the difference counts.
        const auto before = playing();
        effect.SetActive(true);
        Frames(3);
        EXPECT_EQ(playing() - before, sounds) << name;
        // Comparing with plain numbers also catches a division by zero: NaN equals nothing, itself
        // included.
        EXPECT_EQ(effect.GetNode().Child(1).Get<Shadow>()->Offset(), Vec2(22, -42));
    }
}

TEST_F(SceneComponents, OnlyTwoFingersPinchAndWithinTheBounds) {
    const Node& picture = Build(R"({"PinchZoom": {}})");
    // Each row is one frame and builds on those before it, so their order matters. From 100 to 200
    // apart the scale doubles to 2; a third finger or a lone one leaves it there. The next pinch
    // starts again from 2: 150 apart gives 2 * 1.5 = 3, and 900 would give 18 but stops at 6.
    // Fingers that meet bring it down to the lower bound of 1. The first two rows show that a
    // pinch starting at distance zero has no ratio to scale by.
    const struct {
        std::vector<float> fingers;
        float scale;
    } frames[] = {
        {{0, 0}, 1},   {{0, 100}, 1}, {{0, 200}, 2}, {{0, 300, 500}, 2}, {{0}, 2},
        {{0, 100}, 2}, {{0, 150}, 3}, {{0, 900}, 6}, {{0, 0}, 1},
    };
    for (const auto& [fingers, scale] : frames) {
        auto& touches = Touches::Instance().fingers;
        touches.clear();
        for (const float x : fingers) touches.emplace(touches.size(), Vec2(x, 0));
        Frames(1);
        EXPECT_EQ(picture.Scale(), Vec2(scale)) << testing::PrintToString(fingers);
    }
}

TEST_F(SceneComponents, APolygonMovesWithItsImageAndOwnsItsLowerEdgeOnly) {
    const auto* image = Build(R"({"pos": [100, 0], "PolygonImage": {}, "PolygonCollider": {}})").Get<PolygonImage>();
    // With the image at x = 100, the point (105, 0) is (5, 0) in the square, on its lower edge,
    // and (105, 10) is on its upper edge. As only the lower one counts, a point on the border of
    // two stacked polygons belongs to just one. A path without points contains nothing.
    const ColliderPath square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(image->ContainsPoint(square, {105, 0}));
    EXPECT_FALSE(image->ContainsPoint(square, {105, 10}));
    EXPECT_FALSE(image->ContainsPoint(square, {5, 5}));
    EXPECT_FALSE(image->ContainsPoint({}, {100, 0}));
}

TEST_F(SceneComponents, CanvasesFitTheWidthOfSlimScreensAndTheHeightOfBroadOnes) {
    // The first two sizes close in on the limit: 590 / 1000 = 0.59 still fits the width, while
    // 1080 / 1830, about 0.5902, already fits the height.
    for (const auto& [pixels, match] :
         {std::pair{Vec2(590, 1000), 0.f}, {{1080, 1830}, 1}, {{1080, 1920}, 0}, {{1536, 2048}, 1}}) {
        Screen::Instance().Resize(pixels);
        const Node& fit = Build(R"({"SetCameraAndCanvas": {"canvas": "1", "popCanvas": "2", "LoadCanvas": "3"},
            "children": [{"name": "{}", "repeat": 3, "Canvas": {}}]})");
        Frames(1);
        for (const Canvas* canvas : fit.GetAllInChildren<Canvas>()) EXPECT_EQ(canvas->Match(), match) << pixels.x;
    }
}

TEST_F(SceneComponents, AnAnimationEventCallsTheGuessFirst) {
    auto& event = Build("{}").Add<AnimatorEvent>();
    // With no callback set, the event must simply do nothing.
    event.EndOfGuessing();
    std::string calls;
    event.SetData([&] { calls += "plain"; });
    event.SetData([&](bool right) { calls += right ? "right " : "wrong "; }, true);
    event.EndOfGuessing();
    // The guess is called first although it was set last, and receives the value given with it.
    EXPECT_EQ(calls, "right plain");
}

TEST_F(SceneComponents, AMeshGivesItsOutlinesToTheCollider) {
    const auto outlines = [this](std::string_view mesh) {
        // The doubled braces are for fmt, which turns each pair into one; only the innermost {}
        // takes the mesh.
        const Node& node = Build(fmt::format(
            R"({{"MeshHolder": {{{}}}, "PolygonCollider": {{"points": [[7, 7]]}}, "Mesh2DColliderMaker": {{}}}})",
            mesh));
        Frames(1);
        return node.Get<PolygonCollider>()->Paths();
    };
    // Without a mesh the collider keeps the points it was given.
    EXPECT_THAT(outlines(""), ElementsAre(ElementsAre(Vec2(7, 7))));
    // An edge used by two triangles lies inside the shape, one used by a single triangle is on its
    // outline. Here 0-2 is shared and drops out, which leaves the four sides.
    EXPECT_THAT(outlines(R"("vertices": [[0, 0], [9, 0], [9, 9], [0, 9]], "triangles": [0, 1, 2, 0, 2, 3])"),
                ElementsAre(ElementsAre(Vec2(0, 9), Vec2(0, 0), Vec2(9, 0), Vec2(9, 9))));
    // A triangle with a triangular hole. Of its twelve edges six are shared, and the other six
    // close into two separate outlines, the outer 0-1-2 and the inner 3-4-5.
    EXPECT_THAT(outlines(R"("vertices": [[0, 0], [90, 0], [0, 90], [10, 10], [50, 10], [10, 50]],
                            "triangles": [0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4, 2, 0, 3, 2, 3, 5])"),
                ElementsAre(testing::SizeIs(3), testing::SizeIs(3)));
    EXPECT_TRUE(Physics::Raycast({{5, 30}}).node);
    EXPECT_FALSE(Physics::Raycast({{20, 20}}).node) << "the ring's hole";

    // (2, 1) goes because it lies straight between its neighbours. (1, 0) stays although it lies
    // between the last point and the second: the first point is not checked around the end.
    EXPECT_THAT(Mesh2DColliderMaker::CoordinatesCleaned({{1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 0}}),
                ElementsAre(Vec2(1, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 0)));
    EXPECT_EQ((Mesh2DColliderMaker::Edge2D{{0, 1.5f}, {2, 3}}.ToString()), "[0,1.5->2,3]");
}

TEST_F(SceneComponents, AColliderFollowsTheMeshOfItsGraphic) {
    // The plank is centred on its position, so 20 wide reaches x = 10 and misses the ray at 15,
    // while 40 wide reaches 20.
    Node& plank = Build(R"({"size": [20, 10], "Image": {}, "PolygonCollider": {}, "MeshData": {}})");
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({{15, 0}}).node);
    plank.SetSize({40, 10});
    Frames(1);
    EXPECT_EQ(Physics::Raycast({{15, 0}}).node.Get(), &plank);
}

TEST_F(SceneComponents, AFallingBodyTellsOnceOfATriggerAndOnceOfTheFloor) {
    // The bean falls from 400 through the gate, which as a trigger does not stop it, onto the
    // floor, whose top is at -50 + 50 = 0.
    const Node& world = Build(R"({"children": [
        {"name": "bean", "pos": [0, 400], "size": [120, 60], "CapsuleCollider": {}, "RigidBody": {}, "CapsuleCollision2D": {}},
        {"name": "gate", "pos": [0, 200], "size": [400, 20], "BoxCollider": {"isTrigger": true}},
        {"name": "floor", "pos": [0, -50], "size": [400, 100], "BoxCollider": {}, "PhysicalCollision": {}}]})");
    std::vector<std::string> heard;
    const auto note = [&](std::string who) {
        // The name is captured by copy because the parameter is gone once note returns; the list
        // outlives the callbacks' use and is captured by reference.
        return [&, who](const Node& other) { heard.push_back(who + other.Name()); };
    };
    // Set before the other callback on purpose: the order heard below comes from the component,
    // not from the order of these calls.
    world.Bind<CapsuleCollision2D>("bean")->SetTransform(note("then "));
    world.Bind<CapsuleCollision2D>("bean")->SetData(note("first "));
    int landings = 0;
    world.Bind<PhysicalCollision>("floor")->SetData([&](const Node&) { ++landings; });
    Advance(3);
    EXPECT_THAT(heard, ElementsAre("first gate", "then gate", "first floor", "then floor"));
    // The bean goes on resting on the floor, but lasting contact is not reported again.
    EXPECT_EQ(landings, 1);
    // The capsule lies flat, so its centre rests half its height of 60 above the floor.
    EXPECT_NEAR(world.Find("bean")->Position().y, 30, 3);

    world.Find("floor")->SetActive(false);
    Advance(1);
    EXPECT_LT(world.Find("bean")->Position().y, -100) << "a sleeping body wakes when its floor goes";
}

}  // namespace
}  // namespace tilewyrm
