// A layout, such as a bundle may hold, with all of the game's components at hand. What it builds is run, tapped and
// drawn.

#include "engine/layout/Layout.h"

#include <map>
#include <optional>

#include "Harness.h"
#include "app/Game.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/input/Pointer.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/window/Offscreen.h"

namespace tilewyrm::fuzz {
namespace {

/// A game without a scene, on a very small screen.
struct Stage {
    Stage() { HttpClient::Instance().ConnectTo({"127.0.0.1", 1}); }

    Game game{{.dataFolder = EngineSetup().dataFolder, .locale = "en-US"}};
    Offscreen picture{{54, 96}};
    int uses = 0;
};

/// An engine keeps every layout that it has read, but a new one for each input would spend the time loading fonts.
Stage& CurrentStage() {
    constexpr int kMostUses = 1000;
    static std::optional<Stage>& stage = *new std::optional<Stage>;  // Never ended: the statics that it uses go first.
    if (!stage || ++stage->uses > kMostUses) stage.emplace();
    return *stage;
}

/// Keeps one childless node for each set of keys. These run a hundred times faster than whole screens.
void CollectLoneNodes(Json node, std::map<std::string, std::string>& byKeys) {
    for (const Json& child : node.value("children", Json::array())) CollectLoneNodes(child, byKeys);
    node.erase("children");
    std::string keys;
    for (const Json leaves = node.flatten(); const auto& leaf : leaves.items()) keys += leaf.key();
    byKeys.emplace(keys, JsonText(node));
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    std::map<std::string, std::string> loneNodes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(FindResourceFolder() / "UIPrefab")) {
        if (!file.is_regular_file()) continue;
        const Json layout = ReadJsonFile(file);
        seeds.push_back(JsonText(layout));
        CollectLoneNodes(layout, loneNodes);
    }
    for (const auto& [keys, node] : loneNodes) seeds.push_back(node);
    return seeds;
}

void Try(const std::string& input) {
    Stage& stage = CurrentStage();
    Node& root = Scene::Instance().Root();
    const auto before = root.Children();
    try {
        Layout::InstantiateText(input, "fuzz.json", root);
    } catch (const Error&) {
        return Require(root.Children() == before, "a faulty layout leaves nothing behind");
    }

    Engine& engine = stage.game.GetEngine();
    engine.Step(0.1f);
    Pointer::Instance().MoveTo({0, 0});
    Pointer::Instance().Press();
    Pointer::Instance().Release();
    engine.Step(1);
    stage.picture.Draw();
    for (Node* top : root.Children()) {
        if (std::ranges::count(before, top) == 0) top->Destroy();
    }
    engine.Step(0);
}

}  // namespace tilewyrm::fuzz
