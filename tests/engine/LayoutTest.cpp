/*
 * Builds small JSON layouts and checks the nodes that come out of them. The tests look nodes up by
 * name and compare them with what the template, the styles and the layout's own keys should give
 * together. The last test feeds in broken layouts and checks both the message and that the scene
 * stays empty.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

using LayoutTest = StageTest;
using testing::AllOf;
using testing::HasSubstr;

// Puts a space after every name, the last one too, so expected strings end in a space.
std::string ChildNames(const Node& node) {
    std::string names;
    for (const Node* child : node.Children()) names += child->Name() + " ";
    return names;
}

TEST_F(LayoutTest, ANodeMergesIntoItsTemplateAndStyles) {
    const Node& dialog = Build(R"({"name": "Mine", "template": "UIPrefab/Common/Dialog", "children": [
        {"name": "bg", "size": [500, 400], "children": [
            {"name": "txtTitle", "Text": {"text": "Hello"}},
            {"name": "btnClose", "remove": true},
            {"name": "star{}", "repeat": 2},
            {"name": "glow", "first": true}]}]})");
    const Node& panel = *dialog.Find("bg");
    // "glow" is marked first and so stands before the template's own "ribbon"; "btnClose" is gone;
    // and "star{}" repeated twice gives star1 and star2, counted from 1.
    EXPECT_EQ(ChildNames(panel), "glow ribbon txtTitle star1 star2 ");
    EXPECT_EQ(panel.Size(), Vec2(500, 400));
    EXPECT_TRUE(panel.Get<Image>()->GetSprite().IsSliced());
    EXPECT_EQ(panel.Bind<Text>("txtTitle")->GetText(), "Hello");
    EXPECT_GT(panel.Bind<Text>("txtTitle")->GetStyle().outline, 0);
}

TEST_F(LayoutTest, ACopyIsWhatTheLayoutDescribes) {
    Node& list = Build(R"({"children": [{"name": "row", "active": false, "Text": {"text": "blank"}}]})");
    Text& original = *list.Bind<Text>("row");
    // Changes the live text only. The copy below still says "blank" and is inactive, so it is made
    // from the layout and not from the node's present state.
    original.SetText("changed");
    const Text& copy = Layout::Copy(original, list);
    EXPECT_EQ(copy.GetText(), "blank");
    EXPECT_FALSE(copy.GetNode().IsActiveSelf());
}

TEST_F(LayoutTest, AMistakeNamesTheFileAndLeavesNothingBehind) {
    // Each pair holds a layout and a piece of the message it must cause.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"name": )", "malformed"},
        {R"({"children": [3]})", "number"},
        {R"({"colour": "red"})", "unknown key \"colour\""},
        {R"({"children": [{"name": "a", "Imgae": {}}]})", "no component \"Imgae\""},
        {R"({"Image": {"sprite": "Image/None"}})", "no sprite \"Image/None\""},
        {R"({"Image": {"color": "puce"}})", "no colour \"puce\""},
        {R"({"Image": {"sprite": "Image/UI/ribbon", "borderScale": -2147483648}})", "\"borderScale\" must be above 0"},
        {R"({"Text": {"size": "big"}})", "\"size\": expected a number"},
        {R"({"Text": {"words": {"en": "Hi", "cn": "嗨"}}})", "lacks \"tw\""},
        {R"({"ScrollView": {"content": "a/b"}})", "no Node at \"a/b\""},
        {R"({"style": "plaid"})", "no style \"plaid\""},
        {R"({"MeshHolder": {"vertices": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 1e308]}})", "whole number"},
        {R"({"template": "UIPrefab/None"})", "UIPrefab/None.json"},
        {R"({"children": [{"repeat": 999, "children": [{"repeat": 999}]}]})", "never end"},
        {R"({"children": [{"name": "a{}", "repeat": 3e38}]})", "expected a whole number"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Build(mistake.first); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("test.json"), HasSubstr(mistake.second))));
        // Checked after each mistake, so nodes left by one broken layout are not blamed on the
        // next.
        EXPECT_EQ(Scene::Instance().Root().ChildCount(), 0) << mistake.first;
    }
}

}  // namespace
}  // namespace tilewyrm
