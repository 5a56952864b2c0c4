/*
 * Checks two ways to delay work: named timers, which TimeManager counts down in Run, and TweenExt
 * delays, which belong to a node. Callbacks append to one shared list, so a comparison covers
 * order as well as number. The rest covers the timing of child removal and the texts for times.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/manager/TimeManager.h"
#include "framework/util/TweenExt.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

class TimersTest : public EngineTest {
protected:
    Action Note(std::string name) {
        return [this, name] { fired.push_back(name); };
    }

    std::vector<std::string> fired;
    Node& node = Scene::Instance().Create("node");
};

TEST_F(TimersTest, NamedTimersFireOnceNewestFirstUnlessPausedOrDropped) {
    TimeManager& timers = TimeManager::Instance();
    for (const char* name : {"old", "paused", "dropped", "new"}) timers.AddTimer(name, 0.015f, Note(name));
    // Adding a name that is still in use changes nothing. Had it replaced the first timer, "same
    // name" would have fired on the first Run, its delay being 0.
    timers.AddTimer("old", 0, Note("same name"));
    timers.SetTimeInfoStop("paused");
    // Marking a timer does not take it out at once; Run does that, which is why the lookup below
    // finds nothing. A paused timer stays listed.
    timers.GetTimerInfor("dropped")->isDel = true;
    timers.Run();
    EXPECT_THAT(fired, ElementsAre());
    timers.Run();
    timers.Run();
    EXPECT_THAT(fired, ElementsAre("new", "old"));
    EXPECT_TRUE(timers.GetTimerInfor("paused"));
    EXPECT_FALSE(timers.GetTimerInfor("dropped"));
}

TEST_F(TimersTest, ACallbackMayRemoveOthersAndAddItsOwnNameAgain) {
    TimeManager& timers = TimeManager::Instance();
    timers.AddTimer("survivor", 0, Note("survivor"));
    timers.AddTimer("victim", 0, Note("victim"));
    // Timers run newest first, so this callback acts before the other two have had their turn. The
    // victim must then stay silent, the survivor must not be skipped as the list changes, and the
    // new "self" must wait for the next Run despite its zero delay.
    timers.AddTimer("self", 0, [&] {
        timers.RemoveTimerInfo("victim");
        timers.RemoveTimerInfo("self");
        timers.AddTimer("self", 0, Note("self again"));
    });
    timers.Run();
    EXPECT_THAT(fired, ElementsAre("survivor"));
    timers.Run();
    EXPECT_THAT(fired, ElementsAre("survivor", "self again"));
}

TEST_F(TimersTest, NamedTimersTickOnlyWithAManagerInTheScene) {
    TimeManager::Instance().AddTimer("timer", 0.5f, Note("timer"));
    // No manager is in the scene yet, so this second does not count towards the 0.5 s. The timer
    // is kept, though, and starts to count once a manager exists: 0.45 s is too little, 0.55 s is
    // enough.
    Advance(1);
    const TimeManager& manager = node.Add<TimeManager>();
    EXPECT_EQ(&TimeManager::Instance(), &manager);
    Advance(0.45);
    EXPECT_THAT(fired, ElementsAre());
    Advance(0.1);
    EXPECT_THAT(fired, ElementsAre("timer"));
}

TEST_F(TimersTest, ADelayOutlivesHidingButNotDestruction) {
    Node& doomed = node.CreateChild("doomed");
    TweenExt::DoDelay(node, 0.5f).OnComplete(Note("hidden"));
    TweenExt::DoDelay(doomed, 0.5f).OnComplete(Note("doomed"));
    node.SetActive(false);
    Advance(0.4);
    EXPECT_THAT(fired, ElementsAre());
    doomed.Destroy();
    Advance(1);
    EXPECT_THAT(fired, ElementsAre("hidden"));
}

TEST_F(TimersTest, ChildrenGoAtOnceAtTheFramesEndOrLater) {
    // The second number is how many frames the children survive. kAtOnce differs from a delay of
    // 0, which lasts until the end of the next frame; at 0.49 s they are still there after 29
    // frames and gone after the 30th.
    for (const auto& [delay, frames] : {std::pair{TweenExt::kAtOnce, 0}, {0.f, 1}, {0.49f, 30}}) {
        for (int i = 0; i < 3; ++i) node.CreateChild("child");
        TweenExt::RemoveAllChild(node, delay);
        for (int frame = 0; frame < frames; ++frame) {
            ASSERT_EQ(node.ChildCount(), 3) << delay;
            Frames(1);
        }
        EXPECT_EQ(node.ChildCount(), 0) << delay;
    }
}

TEST_F(TimersTest, TimeTextsDropTheSign) {
    // Minutes do not roll over into hours here: 3725 s is 62 * 60 + 5. ToHour splits the same
    // number into 1 h, 2 min and 5 s.
    EXPECT_EQ(TweenExt::ToMinute(-3725), "62:05");
    EXPECT_EQ(TweenExt::ToHour(-3725), "01:02:05");
}

}  // namespace
}  // namespace tilewyrm
