#include <set>

#include "LanguagesTest.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/panels/UIController.h"

namespace tilewyrm {
namespace {

/// The resource paths of the JSON files in and below a folder.
std::set<std::string> JsonFilesIn(std::string_view folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Path(folder))) {
        auto path = entry.path().lexically_relative(Resources::Path(""));
        if (path.extension() == ".json" && path.stem() != "theme") paths.insert(path.replace_extension().string());
    }
    return paths;
}

/// A layout may be no more than a piece of others, whose links lead nowhere until one of them completes it.
void CollectTemplates(const Json& node, std::set<std::string>& templates) {
    if (node.contains("template")) templates.insert(node["template"].get<std::string>());
    for (const Json& child : node.value("children", Json::array())) CollectTemplates(child, templates);
}

class EveryLayout : public LanguagesTest {
protected:
    /// Opens a screen as the game does, and anything else on the dialog canvas. A missing widget or sprite throws.
    Ref<Node> Open(const std::string& path) {
        const std::string name = path.substr(path.find('/') + 1);
        const auto panel = PanelTypeNamed(name);
        if (!panel) return Layout::Instantiate(path, UIController::UICanvas());
        Do("open " + name);
        return UIController::Instance().PanelList.at(*panel);
    }
};

TEST_P(EveryLayout, HasItsWidgetsSpritesAndGlyphsAndRoomForItsTexts) {
    // A veteran's numbers are the longest.
    StartAtLevel(8000);
    Do("set coin 999999");
    Do("set rations 9999");
    Do("set AttributesNums [9999,9999,9999,9999,9999]");
    Do("set name \"Sir Wyrmington X\"");

    const auto prefabs = JsonFilesIn("UIPrefab");
    const auto scenes = JsonFilesIn("Scenes");
    ASSERT_THAT(prefabs, testing::Contains("UIPrefab/UILevel"));
    std::set<std::string> templates;
    for (const auto* layouts : {&prefabs, &scenes}) {
        for (const auto& path : *layouts) CollectTemplates(ReadJsonFile(Resources::Path(path + ".json")), templates);
    }

    for (const std::string& path : prefabs) {
        SCOPED_TRACE(path);
        if (templates.contains(path) && !path.starts_with("UIPrefab/UI")) continue;
        const Ref<Node> root = Open(path);
        Wait(0.1);
        ASSERT_TRUE(root);
        ExpectReadable(*root);
        if (path != "UIPrefab/UIMain") root->Destroy();
        UIController::Instance().RemoveAllPanel();
    }

    for (const std::string& path : scenes) {
        SCOPED_TRACE(path);
        options.scene = path.substr(path.find('/') + 1);
        Start();
        ExpectReadable(Scene::Instance().Root());
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryLayout, LanguagesTest::Locales());

// Tile faces, avatars and prizes are chosen by code, so no layout names them all.
using EverySprite = EngineTest;

TEST_F(EverySprite, OfAManifestHasItsGlyphOrFile) {
    for (const std::filesystem::path manifest : JsonFilesIn("Image")) {
        const Json entries = ReadJsonFile(Resources::Path(manifest.string() + ".json"));
        for (const auto& [name, entry] : entries.items()) EXPECT_NO_THROW(Sprite::Load(manifest.parent_path() / name));
    }
}

}  // namespace
}  // namespace tilewyrm
