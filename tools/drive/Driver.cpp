/*
 * Plays the game through lines of text. Run splits a line into words, finds the command by the
 * first one and turns whatever the command throws into an error answer, so a failed line does not
 * end the session. Commands name nodes by path, which Resolve looks up, and touch them through the
 * one shared Pointer. Each press and each release is followed by a frame, so the game has run with
 * the new pointer state before the next command.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace tilewyrm {
namespace {

constexpr float kFrameSeconds = 1 / 60.f;

/// The best node of this name: shown before hidden, then nearest the top of the tree, then drawn last.
Node* FindScreen(std::string_view name) {
    Node* hidden = nullptr;
    // Walks the tree one depth at a time. Within a depth a later match replaces an earlier one,
    // and a hidden match is used only if no depth has a shown one.
    for (std::vector<Node*> level{&Scene::Instance().Root()}; !level.empty();) {
        Node* shown = nullptr;
        std::vector<Node*> below;
        for (Node* node : level) {
            if (node->Name() == name && node->IsActiveInHierarchy()) shown = node;
            if (node->Name() == name && !hidden) hidden = node;
            std::ranges::copy(node->Children(), std::back_inserter(below));
        }
        if (shown) return shown;
        level = std::move(below);
    }
    return hidden;
}

/// Whether a press that lands on `hit` is one on `node`: on the node's own control, or on the one that it is part of.
bool Reaches(Node* hit, Node& node) {
    if (!hit) return false;
    // A label inside a button counts as reached when the button takes the press. A node without a
    // control must contain the hit itself.
    const Node* control = Pointer::PressTarget(&node);
    return control ? Pointer::PressTarget(hit) == control : hit->IsWithin(node);
}

}  // namespace

Driver::Arguments SplitArguments(std::string_view line) {
    std::istringstream words{std::string(line)};
    Driver::Arguments arguments;
    // Skipping blanks before the test keeps blanks at the end of a line from adding an empty
    // argument.
    while (!(words >> std::ws).eof()) {
        if (!(words >> std::quoted(arguments.emplace_back()))) throw Error("a quote is not closed");
    }
    return arguments;
}

Driver::Driver(const GameOptions& options) : game(options), picture(options.size) {
    // Commands are registered before the game starts, so whatever they set up on registration is
    // there from its first moment.
    AddStageCommands(*this);
    AddGameCommands(*this);
    AddLevelCommands(*this);
    game.Start();
}

Driver::~Driver() {
    game.Quit();
}

Json Driver::Run(std::string_view line) {
    try {
        Arguments words = SplitArguments(line);
        const auto entry = commands.find(words.empty() ? "" : words.front());
        if (entry == commands.end()) throw Error("unknown command \"{}\"", words.empty() ? "" : words.front());
        const auto& [usage, command] = entry->second;
        // The usage text doubles as the argument count: "type PATH TEXT" needs three words, so a
        // text with blanks must be quoted. Commands rely on this check and index their words
        // without another.
        if (words.size() != SplitArguments(usage).size()) throw Error("usage: {}", usage);

        Json answer = {{"ok", true}};
        command({words.begin() + 1, words.end()}, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::AddCommand(const std::string& usage, Command command) {
    commands[SplitArguments(usage).front()] = {usage, std::move(command)};
}

void Driver::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) game.GetEngine().Step(kFrameSeconds);
}

Node& Driver::Resolve(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* node = FindScreen(path.substr(0, slash));
    // For "Shop/List/Buy", Shop is looked up as a screen and List/Buy below it.
    if (node && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
    if (!node) throw Error("there is no {}", path);
    return *node;
}

bool Driver::Reach(Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    // Parts of a scroll view outside its content do not move with it, so they are not scrolled to.
    if (auto* view = node.GetInParents<ScrollView>(); view && node.IsWithin(view->Content()))
        view->ScrollIntoView(node);
    return Reaches(Pointer::NodeAt(node.WorldRect().Centre()), node);
}

void Driver::Press(Node& node) {
    if (!node.IsActiveInHierarchy()) throw Error("{} is hidden", node.Path());
    if (!Reach(node)) {
        const Node* hit = Pointer::NodeAt(node.WorldRect().Centre());
        throw Error("{} takes the pointer at {}", hit ? hit->Path() : "nothing", node.Path());
    }
    // The centre is read again here, since Reach may have scrolled the node.
    PressAt(node.WorldRect().Centre());
}

void Driver::PressAt(Vec2 world) {
    auto& pointer = Pointer::Instance();
    if (pointer.IsDown()) throw Error("the pointer is down already");
    pointer.MoveTo(world);
    pointer.Press();
    RunFrames(1);
}

void Driver::Release() {
    Pointer::Instance().Release();
    Pointer::Instance().Leave();
    RunFrames(1);
}

// Takes two frames, one with the pointer down and one after it is up.
void Driver::Tap(Node& node) {
    Press(node);
    Release();
}

}  // namespace tilewyrm
