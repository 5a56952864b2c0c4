/*
 * Builds single widgets from layout text and works them with a simulated pointer, covering
 * buttons, toggles, language buttons and the drag relay. Widgets sit at or near the origin, where
 * strokes begin, so a press there reaches them. The relay tests record callbacks in one list,
 * which makes their order part of the check.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Pointer.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/Components.h"
#include "framework/record/DataManager.h"
#include "framework/widgets/ItemDrags.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    // Layouts name components by text, so the framework's own must be registered before the first
    // Build.
    WidgetsTest() { RegisterFrameworkComponents(ComponentRegistry::Instance()); }

    Node& Build(std::string_view layout) {
        Node& node = Layout::InstantiateText(layout, "widget", Scene::Instance().Root());
        // One frame lets the new components start before a test looks at them or taps.
        Frames(1);
        return node;
    }

    // The pointer moves before it presses, so the press lands on the start point and not where the
    // last stroke ended. Equal points make a tap.
    static void Stroke(Vec2 from, Vec2 to) {
        Pointer& pointer = Pointer::Instance();
        pointer.MoveTo(from);
        pointer.Press();
        pointer.MoveTo(to);
        pointer.Release();
    }

    static void TapCentre() { Stroke(Vec2(0), Vec2(0)); }

    /// A callback of any shape that notes that it was called.
    auto Note(const char* name) {
        // Keeps the pointer, not a copy of the text, so pass a string literal. The generic
        // parameters let one note fit callbacks with different arguments.
        return [this, name](const auto&...) { calls.emplace_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(WidgetsTest, AUniversalButtonClicks) {
    // The click sound is played by this prefab's source, so it has to be in the scene before the
    // tap.
    const Node& sounds = Build(R"({"template": "UIPrefab/Common/MusicManager"})");
    Build(R"({"size": [100, 100], "Button": {"class": "UniversalButton"}})");
    TapCentre();
    EXPECT_EQ(sounds.Bind<AudioSource>("audioEff")->Clip(), &AudioClip::Load("Audio/BtnCommon"));
}

TEST_F(WidgetsTest, AUniversalToggleShowsThePictureOfItsState) {
    // The toggle is on, yet its "on" picture starts hidden and its "off" picture shown. The first
    // pass therefore proves that the pictures are set at the start and not just on a change.
    const Node& toggle = Build(R"({"size": [100, 100], "Toggle": {"on": true},
        "UniversalToggle": {"On": "on", "Off": "off"}, "children": [{"name": "on", "active": false}, {"name": "off"}]})");
    for (const bool on : {true, false, true}) {
        EXPECT_EQ(toggle.Find("on")->IsActiveSelf(), on);
        EXPECT_EQ(toggle.Find("off")->IsActiveSelf(), !on);
        TapCentre();
    }
}

TEST_F(WidgetsTest, ALanguageButtonGoesByItsName) {
    const auto button = [&](const char* name) -> Node& {
        return Build(fmt::format(R"({{"name": "{}", "size": [100, 100], "Button": {{}}, "LanagerItem": {{}},
            "children": [{{"name": "lanagueText", "Text": {{}}}}]}})",
                                 name));
    };
    EXPECT_EQ(button("2").Bind<Text>("lanagueText")->GetText(), "繁体中文");
    EXPECT_FALSE(button("9").IsActiveSelf());
    // Names that match no language hide their button, which leaves "2" as the one that can take
    // the tap below, though all three share the same place. Numbers in names count from one, so
    // "2" sets language 1.
    EXPECT_FALSE(button("template").IsActiveSelf());
    TapCentre();
    EXPECT_EQ(Player().curLanguage, 1);
}

TEST_F(WidgetsTest, ARelayThatDoesNotMoveReportsInOrderAndClicksOnlyOnTheSpot) {
    Node& node = Build(R"({"size": [100, 100], "ItemDrags": {}})");
    ItemDrags& relay = *node.Get<ItemDrags>();
    relay.SetData(1, Note("begin"), Note("end"));
    relay.SetPointerDown(2, Note("down"));
    relay.SetPointerUp(3, Note("up"));
    relay.SetDragNoMove(4, Note("drag"));
    relay.SetClick(Note("click"));
    relay.SetPointerDown(Note("down event"));
    relay.SetPointerUp(Note("up event"));
    relay.SetDrag(Note("drag event"));
    relay.SetPress(5, [&](int id, bool down) { calls.push_back(fmt::format("{} {}", id, down)); });

    TapCentre();
    // Taking the list out empties it, so the second stroke is compared on its own.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("5 true", "down event", "down", "5 false", "click", "up", "up event"));
    // Released far outside the node, the stroke gives no "click". "down" comes twice, as the start
    // of a drag reports it again after "begin".
    Stroke(Vec2(0), {400, 0});
    EXPECT_THAT(calls, ElementsAre("5 true", "down event", "down", "begin", "down", "drag", "drag event", "5 false",
                                   "up", "up event", "end"));
    EXPECT_EQ(node.Position(), Vec2(0));
}

TEST_F(WidgetsTest, AMovingRelayRidesAboveThePointerWithinItsBox) {
    Node& node = Build(R"({"pos": [10, 10], "size": [100, 100], "ItemDrags": {}})");
    ItemDrags& relay = *node.Get<ItemDrags>();
    Vec2 dropped{0};
    relay.SetData(
        1, {}, [&](int, Vec2 world) { dropped = world; }, 50);
    const auto dragTo = [&](Vec2 pointer) {
        // The stroke presses at the origin, which the node covers from its starting place at (10,
        // 10) but not from where an earlier drag dropped it.
        relay.InitPos();
        Stroke(Vec2(0), pointer);
        return dropped;
    };
    // The 50 given to SetData lifts the node above the pointer: -300 + 50 = -250.
    EXPECT_EQ(dragTo({300, -300}), Vec2(300, -250));
    // The clamp names one corner of the box; the node's starting place (10, 10) is the other, so x
    // runs from -200 to 10 and y from 10 to 200. A pointer at (300, -300) asks for (300, -250) and
    // gets (10, 10), while (-300, 300) asks for (-300, 350) and gets (-200, 200).
    relay.SetClamp({-200, 200});
    EXPECT_EQ(dragTo({300, -300}), Vec2(10, 10));
    EXPECT_EQ(dragTo({-300, 300}), Vec2(-200, 200));
    EXPECT_EQ(dragTo({-100, 100}), Vec2(-100, 150));
}

}  // namespace
}  // namespace tilewyrm
