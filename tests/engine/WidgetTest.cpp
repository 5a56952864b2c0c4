/*
 * Drives the UI widgets with pointer and keyboard input and checks the values, positions and
 * callbacks that come out. A test builds a node tree from a JSON layout, finds components by node
 * path, acts with clicks, drags, key signals or advanced time, and then reads the result. Pointer
 * positions and world rects share one space with y pointing up, so the expected numbers follow
 * from the sizes in the layout.
 */
#include <gmock/gmock.h>

#include "engine/input/Keyboard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTweens.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

using WidgetTest = StageTest;
using testing::ElementsAre;

TEST_F(WidgetTest, AButtonHearsOnlyClicksThatReachIt) {
    // The ornament lies over the button without blocking, so clicks pass through it. The cover
    // blocks, but takes part only while it is switched on below.
    const Node& page = Build(R"({"CanvasGroup": {}, "children": [
        {"name": "button", "size": [200, 200], "Button": {}},
        {"name": "ornament", "size": [200, 200], "Image": {}},
        {"name": "cover", "active": false, "size": [200, 200], "Image": {"blocks": true}}]})");
    Button& button = *page.Bind<Button>("button");
    int clicks = 0;
    button.OnClick([&] { ++clicks; });

    Click({0, 0});
    // Reading the count also sets it back to zero, so the one check at the end covers all later
    // gestures: a drag off the button, a drag onto it, and the three clicks that are covered,
    // disabled or let through by the group.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    Drag({0, 0}, {300, 0});
    Drag({300, 0}, {0, 0});

    page.Find("cover")->SetActive(true);
    Click({0, 0});
    page.Find("cover")->SetActive(false);

    button.SetInteractable(false);
    Click({0, 0});
    button.SetInteractable(true);

    page.Get<CanvasGroup>()->blocksRaycasts = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AButtonMayDestroyItselfWhenClicked) {
    Node& node = Build(R"({"size": [200, 200], "Button": {}})");
    int clicks = 0;
    node.Get<Button>()->OnClick([&] { node.DestroyImmediate(); });
    // Runs once even though the listener before it has already destroyed the node: a click being
    // reported still reaches the remaining listeners. The second click finds no button, so the
    // count stays at 1.
    node.Get<Button>()->OnClick([&] { ++clicks; });
    Click({0, 0});
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AGroupKeepsExactlyOneToggleOn) {
    const Node& bar = Build(R"({"ToggleGroup": {}, "Row": {}, "children": [
        {"name": "a", "size": 100, "Toggle": {"group": "..", "on": true}},
        {"name": "b", "size": 100, "Toggle": {"group": "..", "showOn": "mark"}, "children": [{"name": "mark"}]}]})");
    std::string heard;
    for (const std::string name : {"a", "b"}) {
        // The name is captured by value because the loop's string is gone by the time a click runs
        // the callback.
        bar.Bind<Toggle>(name)->OnValueChanged([&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    EXPECT_FALSE(bar.Find("b/mark")->IsActiveSelf());
    // The first click turns a off before it turns b on. The second lands on the toggle that is
    // already on, which stays on and reports nothing.
    Click(*bar.Find("b"));
    Click(*bar.Find("b"));
    EXPECT_EQ(heard, "a-b+");
    EXPECT_TRUE(bar.Find("b/mark")->IsActiveSelf());
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndItsTween) {
    const Node& node = Build(R"({"size": [400, 40], "Slider": {"fill": "fill", "max": 2, "interactable": true},
        "children": [{"name": "fill"}]})");
    // The slider spans x from -200 to 200, so letting go at 100 is (100 + 200) / 400 = 0.75 of the
    // way: 0.75 * 2 = 1.5 in value and 0.75 * 400 = 300 in fill width.
    Drag({-150, 0}, {100, 0});
    EXPECT_EQ(node.Get<Slider>()->Value(), 1.5f);
    EXPECT_EQ(node.Find("fill")->Size(), Vec2(300, 40));
    // The target of 5 lies beyond the maximum, so the tween must end at 2.
    Tweens::Value(*node.Get<Slider>(), 5, 0.1f);
    Advance(0.1);
    EXPECT_EQ(node.Get<Slider>()->Value(), 2);
}

TEST_F(WidgetTest, ADropdownReportsOnlyANewChoice) {
    const Node& node = Build(R"({"style": "dropdown"})");
    auto& dropdown = *node.Get<Dropdown>();
    std::vector<int> choices;
    dropdown.OnValueChanged([&](int index) { choices.push_back(index); });
    dropdown.SetOptions({"one", "two"});
    // Both rounds pick index 1; only the first changes the choice, so one report is expected.
    for (const char* item : {"list/1", "list/1"}) {
        Click(node);
        Click(*node.Bind<Node>(item));
    }
    // Opening the list and clicking away closes it without a choice.
    Click(node);
    Click({500, 900});
    EXPECT_FALSE(node.Find("list")->IsActiveSelf());
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_EQ(node.Bind<Text>("caption")->GetText(), "two");
}

TEST_F(WidgetTest, AFieldTakesTypingOnlyWhileItIsEdited) {
    const Node& node = Build(R"({"style": "input", "InputField": {"limit": 4}})");
    auto& keyboard = Keyboard::Instance();
    std::string ended;
    node.Get<InputField>()->OnEndEdit([&](const std::string& text) { ended = text; });

    keyboard.textTyped.Emit("early");
    Click(node);
    // While a composition is open, return belongs to it and must not end the edit; the text that
    // follows still arrives.
    keyboard.composing.Emit("long");
    keyboard.keyPressed.Emit("return");
    // The line break is dropped and the limit of 4 keeps "ab龙凤", counting characters rather than
    // bytes. Backspace then takes 凤 off whole.
    keyboard.textTyped.Emit("a\nb龙凤cd");
    keyboard.keyPressed.Emit("backspace");
    Click({0, 600});
    keyboard.textTyped.Emit("late");
    EXPECT_EQ(ended, "ab龙");
    EXPECT_EQ(node.Get<InputField>()->GetText(), "ab龙");
}

TEST_F(WidgetTest, AFieldCountsAndErasesWhatAReaderSeesAsOneCharacter) {
    const Node& node = Build(R"({"style": "input", "InputField": {"limit": 4}})");
    auto& field = *node.Get<InputField>();
    // Each kept text is exactly 4 clusters, and backspace removes the last one whole. In the third
    // case the thumb, family, flag and keycap fill the limit, so the dragon is refused. In the
    // last, the tab and U+0085 are dropped, while the joiner stays with the c.
    const struct {
        std::string typed, kept, erased;
    } cases[] = {
        {"Tha\u0309o Nguye\u0302\u0303n", "Tha\u0309o", "Tha\u0309"},
        {"Nye\u0302\u0303nh", "Nye\u0302\u0303n", "Nye\u0302\u0303"},
        {"👍🏽👨\u200D👩\u200D👧🇫🇷1\uFE0F\u20E3🐉",
         "👍🏽👨\u200D👩\u200D👧🇫🇷1\uFE0F\u20E3", "👍🏽👨\u200D👩\u200D👧🇫🇷"},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Scot",
         "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Sc",
         "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F S"},
        {"a\tb\u0085c\u200Dd", "abc\u200Dd", "abc\u200D"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typed);
        field.SetText("");
        Click(node);
        Keyboard::Instance().textTyped.Emit(expected.typed);
        EXPECT_EQ(field.GetText(), expected.kept);
        Keyboard::Instance().keyPressed.Emit("backspace");
        EXPECT_EQ(field.GetText(), expected.erased);
        field.EndEdit();
    }
}

TEST_F(WidgetTest, AKeystrokeThatTakesTheLastClusterPastTheBytesIsRefusedAndTheClusterStays) {
    // A mark, a tone or a joiner typed on its own joins the cluster before it. At the byte limit the keystroke goes,
    // never what was typed before it.
    constexpr size_t kBytes = 12;
    // The limit of 16 characters is never reached by the cases, so the 12 bytes alone decide what
    // is refused.
    const Node& node = Build(R"({"style": "input", "InputField": {"limit": 16}})");
    auto& field = *node.Get<InputField>();
    field.SetByteLimit(kBytes);
    // A thumb and its tone take 4 bytes each: after "abcd" they make 12 and fit, after "abcde" the
    // tone would make 13 and is refused. The family stops at 4 + 3 + 4 = 11, as another joiner
    // needs 3.
    const struct {
        std::vector<std::string> keys;
        std::string kept;
    } cases[] = {
        {{"abcdefghijk", "e", "\u0301"}, "abcdefghijke"},
        {{"abcdefghijk", "e", "\u0301", "x"}, "abcdefghijke"},
        {{"abcd", "👍", "🏽"}, "abcd👍🏽"},
        {{"abcde", "👍", "🏽"}, "abcde👍"},
        {{"👨", "\u200D", "👩", "\u200D", "👧"}, "👨\u200D👩"},
        {{"abcdefgh", "🇫", "🇷"}, "abcdefgh🇫"},
        {{"abcdefghi", "e\u0301", "f"}, "abcdefghie\u0301"},
    };
    for (const auto& [keys, kept] : cases) {
        SCOPED_TRACE(kept);
        field.SetText("");
        Click(node);
        for (const std::string& key : keys) Keyboard::Instance().textTyped.Emit(key);
        EXPECT_EQ(field.GetText(), kept);
        EXPECT_LE(field.GetText().size(), kBytes);
        field.EndEdit();
    }
}

TEST_F(WidgetTest, AScrollViewClipsStopsAtItsEndsAndTakesDragsFromButtons) {
    const Node& view = Build(R"({"size": [400, 400], "ScrollView": {"content": "list"}, "children": [
        {"name": "list", "anchor": "fill-top", "pivot": [0.5, 1], "Column": {"fit": true}, "children": [
            {"name": "row{}", "repeat": 5, "size": [400, 200], "Button": {}}]}]})");
    int clicks = 0;
    for (Button* row : view.GetAllInChildren<Button>()) row->OnClick([&] { ++clicks; });
    const Node& last = *view.Find("list/row5");

    // Five rows of 200 make a list of 1000 in a view of 400, so the last row starts below the
    // visible part and the click there is clipped away.
    Click(last);
    // The press begins on a row's button, but the view takes over the drag, so letting go counts
    // as no click.
    Drag({0, 50}, {0, 150});
    EXPECT_EQ(clicks, 0);
    Advance(3);
    EXPECT_NEAR(last.WorldRect().min.y, -200, 0.1) << "the fling carries on to the end and no further";

    Pointer::Instance().Scroll({0, 99});
    EXPECT_NEAR(view.Find("list/row1")->WorldRect().max.y, 200, 0.1);
    view.Get<ScrollView>()->ScrollIntoView(last);
    Click(last);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AGridPlacesItsActiveChildren) {
    const Node& grid =
        Build(R"({"size": [500, 0], "Grid": {"columns": 2, "spacing": [20, 10], "padding": 5, "fit": true},
        "children": [{"size": 100, "active": false}, {"name": "c{}", "repeat": 3, "size": 100}]})");
    // Three active cells fill two rows: 100 + 10 + 100 plus 5 of padding at both ends is 220. The
    // inactive child takes up no cell.
    EXPECT_EQ(grid.Size(), Vec2(500, 220));
    EXPECT_EQ(grid.Find("c1")->LocalPosition(), Vec2(-60, 55));
    EXPECT_EQ(grid.Find("c2")->LocalPosition(), Vec2(60, 55));
    // The last row holds one cell, which is centred rather than put in the first column.
    EXPECT_EQ(grid.Find("c3")->LocalPosition(), Vec2(0, -55));
}

TEST_F(WidgetTest, AnAnimationThatIsCutOffStartsAgainFromRest) {
    Node& node = Build(R"({"pos": [10, 0], "TweenAnimation": {"kind": "move", "to": [0, 100], "duration": 1}})");
    Advance(0.5);
    node.SetActive(false);
    node.SetActive(true);
    Advance(1);
    // The move is relative to the rest position: (10, 0) + (0, 100). Starting again from where it
    // was cut off would overshoot.
    EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 100));
}

}  // namespace
}  // namespace tilewyrm
