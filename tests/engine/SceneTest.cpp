/*
 * Checks component callbacks, node geometry, timers, routines and tweens by stepping the engine
 * and looking at the scene afterwards. A Witness component appends each callback to a string that
 * the test owns, and the fixture's Calls reads and empties that string, so each expectation covers
 * only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

/// Writes down its callbacks, and runs `onUpdate` every frame.
class Witness : public Component {
public:
    explicit Witness(
        std::string& calls, Action onUpdate = [] {})
        : calls(calls), onUpdate(std::move(onUpdate)) {}

private:
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void Update() override {
        // Written before onUpdate runs, because tests pass in actions that throw or destroy the
        // node.
        calls += "update ";
        onUpdate();
    }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy "; }

    std::string& calls;
    Action onUpdate;
};

class SceneTest : public EngineTest {
protected:
    std::string Calls() { return std::exchange(calls, ""); }

    std::string calls;
    // Initialised after the EngineTest base is constructed, so the base's setup comes before this
    // use of the scene.
    Node& node = Scene::Instance().Create("node");
};

TEST_F(SceneTest, AComponentLivesThroughItsCallbacksInOrder) {
    // Inactive before the component is added, which holds back even "awake" until the node is
    // activated.
    node.SetActive(false);
    const Ref witness = node.CreateChild("child").Add<Witness>(calls);
    EXPECT_EQ(Calls(), "");
    node.SetActive(true);
    EXPECT_EQ(Calls(), "awake enable ");
    Frames(2);
    // Start waits for the first frame and runs once; two frames give two updates.
    EXPECT_EQ(Calls(), "start update update ");
    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    // Destroy disables the component and empties the Ref at once, while "destroy" follows within
    // the next frame. Activating again brings no second "awake".
    EXPECT_EQ(Calls(), "disable enable disable ");
    EXPECT_FALSE(witness);
    Frames(1);
    EXPECT_EQ(Calls(), "destroy ");
    EXPECT_EQ(Scene::Instance().Root().ChildCount(), 0);
}

TEST_F(SceneTest, ANodeMayBeDestroyedDuringItsOwnUpdate) {
    node.Add<Witness>(calls, [&] { node.DestroyImmediate(); });
    std::string childCalls;
    node.CreateChild("child").Add<Witness>(childCalls);
    Frames(2);
    // The child had started before its parent's update destroyed both, so it has a "start" but no
    // "update".
    EXPECT_EQ(childCalls, "awake enable start disable destroy ");
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    std::string ignored;
    node.Add<Witness>(ignored, [] { throw Error("oops"); });
    node.Add<Witness>(calls);
    Frames(1);
    EXPECT_EQ(Calls(), "awake enable start update ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("oops"));
}

TEST_F(SceneTest, AnchorsFollowTheStageAndReparentingKeepsThePlace) {
    node.SetAnchors({{0, 1}, {1, 1}});
    node.SetSizeDelta({-80, 200});
    node.SetAnchoredPosition({0, -100});
    Screen::Instance().Resize({1536, 2048});
    // The stage is 1440 by 1920 units around the origin, in the screen's 3 to 4 shape. The width
    // is 1440 - 80 = 1360; the centre lies 100 below the top edge, at 860, so 200 units of height
    // reach from 760 to 960.
    EXPECT_EQ(node.WorldRect(), (Rect{{-680, 760}, {680, 960}}));

    Node& other = Scene::Instance().Create("other");
    other.SetScale(2);
    other.SetLocalPosition({100, 60});
    node.SetParent(other);
    EXPECT_EQ(node.WorldRect(), (Rect{{-680, 760}, {680, 960}}));
    EXPECT_EQ(Scene::Instance().Find("node/.."), &other);
}

// Takes pointers, which are copied into the coroutine's frame; the caller's variables must live as
// long as the routine may still run.
Routine Count(int* steps, const bool* go) {
    ++*steps;
    co_await Wait(0.5f);
    ++*steps;
    co_await Until([go] { return *go; });
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(SceneTest, TimersAndRoutinesOutlastDeactivationButNotTheirNode) {
    auto& witness = node.Add<Witness>(calls);
    int ticks = 0, steps = 0;
    bool go = false;
    witness.InvokeRepeating(1, 1, [&] { ++ticks; });
    witness.Invoke(0.1f, [] { FAIL(); }).Cancel();
    witness.StartRoutine(Count(&steps, &go));
    EXPECT_EQ(steps, 1);
    node.SetActive(false);

    Advance(1);
    EXPECT_EQ(std::pair(ticks, steps), std::pair(1, 2));
    go = true;
    engine->Step(3);
    // One step of three seconds: the timer catches up with three ticks, but the routine passes
    // Until and then stops at NextFrame, as no further frame has come.
    EXPECT_EQ(std::pair(ticks, steps), std::pair(4, 3));
    node.Destroy();
    Advance(2);
    EXPECT_EQ(std::pair(ticks, steps), std::pair(4, 3));
}

TEST_F(SceneTest, ATweenStartsFromWhereItsDelayEndsAndLandsExactly) {
    int completions = 0;
    Tweens::LocalMoveX(node, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    node.SetLocalPosition({50, 7});
    Advance(1);
    // The tween starts at 0.5 s from x = 50, not from the 0 at its creation, so half a second
    // later it is halfway to 100.
    EXPECT_NEAR(node.LocalPosition().x, 75, 0.01);
    Advance(0.5);
    EXPECT_EQ(node.LocalPosition(), Vec2(100, 7));
    Advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, ShakesAndYoyosComeBackAndPathsArrive) {
    Tweens::ShakeRotation(node, 0.3f, 10, 6);
    Tweens::Scale(node, 2, 0.2f).SetLoops(2, true);
    Tweens::Path(node, {{50, 80}, {100, 0}}, 1).SetEase(Ease::Linear);
    // The shake ends at 0.3 s and the two scale loops at 0.4 s. The path's two legs are equally
    // long, so half the time brings it to the corner at y = 80.
    Advance(0.5);
    EXPECT_EQ(node.Rotation(), 0);
    EXPECT_EQ(node.Scale(), Vec2(1));
    EXPECT_NEAR(node.Position().y, 80, 1);
    Advance(0.5);
    EXPECT_EQ(node.Position(), Vec2(100, 0));
}

TEST_F(SceneTest, KilledAndOrphanedTweensNeverComplete) {
    Tweens::Move(node, {9, 9}, 0.1f).OnComplete([] { FAIL(); });
    // Ends at the same moment as the delay below, which must not complete once the node is gone.
    Tweens::Scale(node, 2, 0.2f).OnComplete([&] { node.Destroy(); });
    Tweens::Delay(node, 0.2f).OnComplete([] { FAIL(); });
    Tweens::Kill(node, TweenChannel::Move);
    const Ref watched = node;
    Advance(1);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace tilewyrm
