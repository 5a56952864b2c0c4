/*
 * Checks how EventManager reaches its listeners, at once through DispatchEvent and later from
 * queues that are drained as frames run. Ear is a component that counts what it hears, so a test
 * can tell how often each listener was called. The fixture puts the manager into the scene first,
 * because the queues depend on its running there.
 */
#include "framework/events/EventManager.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

struct Ear : Component {
    void Hear() { ++heard; }
    void HearNumber(int number) { heard += number; }
    // Takes itself off the list while the dispatch is still walking through it.
    void HearAndLeave() { EventManager::RemoveEvent("e", {this, &Ear::HearAndLeave}); }

    int heard = 0;
};

class EventManagerTest : public EngineTest {
protected:
    EventManagerTest() { Scene::Instance().Create("events").Add<EventManager>(); }

    Ear& ear = Scene::Instance().Create("ear").Add<Ear>();
};

TEST_F(EventManagerTest, ListenersAreToldApartByObjectAndMethod) {
    Ear other;
    EventManager::AddEvent("e", {&ear, &Ear::Hear});
    EventManager::AddEvent("e", {&other, &Ear::Hear});
    // The same pair is added twice and removed once, which leaves one entry, so ear hears the
    // event once.
    EventManager::AddEvent("e", {&ear, &Ear::Hear});
    EventManager::RemoveEvent("e", {&ear, &Ear::Hear});
    // This pair was never added, so the removal changes nothing and other still hears the event.
    EventManager::RemoveEvent("e", {&other, &Ear::HearAndLeave});
    EventManager::DispatchEvent("e");
    EXPECT_EQ(std::pair(ear.heard, other.heard), std::pair(1, 1));

    // Once the frame has run, the destroyed listener is passed over; ear must not be read after
    // this.
    ear.GetNode().Destroy();
    Frames(1);
    EventManager::DispatchEvent("e");
    EXPECT_EQ(other.heard, 2);
}

TEST_F(EventManagerTest, WrongArgumentsAndAChangedListStopADispatch) {
    EventManager::AddEvent("n", {&ear, &Ear::HearNumber});
    EventManager::DispatchEvent("n", 7);
    EXPECT_THROW(EventManager::DispatchEvent("n"), Error);

    EventManager::AddEvent("e", {&ear, &Ear::HearAndLeave});
    EventManager::AddEvent("e", {&ear, &Ear::Hear});
    // The first listener changes the list and the dispatch throws before Hear is called, so heard
    // keeps the 7 from above.
    EXPECT_THROW(EventManager::DispatchEvent("e"), Error);
    EXPECT_EQ(ear.heard, 7);
}

TEST_F(EventManagerTest, AFrameDrainsOneActionFiveNamesAndFiveCallbacks) {
    int actions = 0, callbacks = 0;
    EventManager::AddEvent("e", {&ear, &Ear::Hear});
    // The empty action uses up the first frame's single turn, so the counted actions start in the
    // second frame.
    EventManager::AddCallBack({});
    for (int i = 0; i < 7; ++i) {
        EventManager::AddCallBack([&] { ++actions; });
        EventManager::MainThreadDispatchEvent("e");
        EventManager::Dispatch([&] { ++callbacks; });
    }
    Frames(1);
    EXPECT_EQ(std::tuple(actions, ear.heard, callbacks), std::tuple(0, 5, 5));
    Frames(1);
    EXPECT_EQ(std::tuple(actions, ear.heard, callbacks), std::tuple(1, 7, 7));
}

using EventManagerThreads = EventManagerTest;

TEST_F(EventManagerThreads, ActionsFromAnotherThreadAllRunInOrder) {
    constexpr int kCount = 300;
    std::vector<int> order;
    // Declared after order, so the thread is joined before the vector that its actions refer to is
    // destroyed.
    std::jthread producer([&] {
        for (int i = 0; i < kCount; ++i) EventManager::AddCallBack([&order, i] { order.push_back(i); });
    });
    while (order.size() < kCount) Frames(1);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

}  // namespace
}  // namespace tilewyrm
