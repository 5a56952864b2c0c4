/*
 * Adds the commands that work on any scene: passing time, pointer input, typing, describing a node
 * and saving a picture. They turn words into checked numbers or nodes and leave the work to the
 * driver, whose exceptions become error answers.
 */
#include <cmath>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/util/Durations.h"

namespace tilewyrm {
namespace {

using Arguments = Driver::Arguments;

constexpr double kFramesPerSecond = 60;
constexpr double kLongestWait = 31 * kDay;

double Number(const std::string& text, double most) {
    const auto number = ParseNumber<double>(text);
    // Written as what is accepted, so that NaN, for which every comparison is false, is refused
    // too.
    if (number && *number >= 0 && *number <= most) return *number;
    throw Error("\"{}\" is no number from 0 to {}", text, most);
}

void Describe(const Node& node, Json& answer) {
    const auto* field = node.Get<InputField>();
    const auto* text = node.Get<Text>();
    const auto* button = node.Get<Button>();
    answer["shown"] = node.IsActiveInHierarchy();
    // An input field's own text takes precedence over a Text on the same node, and a node with
    // neither gives an empty string.
    answer["text"] = field ? field->GetText() : text ? text->GetText() : "";
    answer["interactable"] = field || (button && button->IsEnabled() && button->IsInteractable());
    answer["children"] = Json::array();
    for (const Node* child : node.Children()) answer["children"].push_back(child->Name());
}

void Type(const Node& node, const std::string& text) {
    auto* field = node.Get<InputField>();
    if (!field || !field->IsActiveAndEnabled()) throw Error("{} is no input field that is shown", node.Path());
    // The text is set between the start and end of an edit, and replaces what the field held.
    field->BeginEdit();
    field->SetText(text);
    field->EndEdit();
}

}  // namespace

void AddStageCommands(Driver& driver) {
    driver.AddCommand("wait SECONDS", [&](const Arguments& words, Json&) {
        // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.005 seconds are none.
        driver.RunFrames(std::llround(Number(words[0], kLongestWait) * kFramesPerSecond));
    });
    driver.AddCommand("sleep SECONDS", [&](const Arguments& words, Json&) {
        // Hands the whole time to the engine in one call, where "wait" steps through it frame by
        // frame.
        driver.GetGame().GetEngine().Sleep(Number(words[0], kLongestWait));
    });
    driver.AddCommand("tap PATH", [&](const Arguments& words, Json&) { driver.Tap(driver.Resolve(words[0])); });
    driver.AddCommand("press PATH", [&](const Arguments& words, Json&) { driver.Press(driver.Resolve(words[0])); });
    driver.AddCommand("release", [&](const Arguments&, Json&) { driver.Release(); });
    driver.AddCommand("point X Y", [&](const Arguments& words, Json&) {
        const Screen& screen = Screen::Instance();
        // X and Y are shares of the window, so 0.5 0.5 is its middle. The pixel is then taken back
        // to world coordinates, which PressAt expects.
        const Vec2 pixel = Vec2(Number(words[0], 1), Number(words[1], 1)) * screen.WindowSize();
        // Presses whatever lies at the point, without the check for a particular node that "tap"
        // makes.
        driver.PressAt(screen.WorldToWindow().Inverse().Apply(pixel));
        driver.Release();
    });
    driver.AddCommand("type PATH TEXT",
                      [&](const Arguments& words, Json&) { Type(driver.Resolve(words[0]), words[1]); });
    driver.AddCommand("node PATH",
                      [&](const Arguments& words, Json& answer) { Describe(driver.Resolve(words[0]), answer); });
    driver.AddCommand("shot FILE", [&](const Arguments& words, Json&) { driver.Picture().SavePng(words[0]); });
}

}  // namespace tilewyrm
