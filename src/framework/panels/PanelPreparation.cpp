#include "framework/panels/PanelPreparation.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/Preparation.h"
#include "engine/layout/Layout.h"
#include "framework/panels/UIController.h"

namespace tilewyrm {
namespace {

/// The screens that a tap or a wait can open next from each screen. The hub's own pages are among its followers.
const std::map<std::string_view, std::vector<UIPanelType>, std::less<>> kFollowers = {
    {"UIMain", {UIPanelType::UIDragon, UIPanelType::UIShop, UIPanelType::UIRank, UIPanelType::UIGameSetting}},
    {"UILevelEntry", {UIPanelType::UILevel}},
    {"UILevel", {UIPanelType::UIWinAndBox}},
    {"UIDragon", {UIPanelType::UIBattleTips}},
    {"UIBattleTips", {UIPanelType::UIMatching}},
    {"UIMatching", {UIPanelType::UIBattle}},
    {"UIBattle", {UIPanelType::UIBattleVictory, UIPanelType::UIBattleFailde}},
};

/// The screens that have been built once only to be looked at, which is not done twice.
struct Copied {
    std::set<UIPanelType> types;
};

/// A screen that is built already: a loaded panel, or a page of the hub.
Node* Built(UIPanelType type) {
    auto& ui = UIController::Instance();
    if (const auto loaded = ui.PanelList.find(type); loaded != ui.PanelList.end() && loaded->second) {
        return loaded->second.Get();
    }
    return UIController::CanvasMian().Find(fmt::format("UIMain/{}", NameOf(type)));
}

void Prepare(UIPanelType type) {
    if (Node* built = Built(type)) {
        return Preparation::Ask({.make = [screen = Ref<Node>(built)] { return screen.Get(); }});
    }
    if (!Engine::Service<Copied>().types.insert(type).second) return;
    // A copy under a hidden node, where its components never wake, and which goes once it has been looked at.
    auto holder = std::make_shared<Ref<Node>>();
    Preparation::Ask({.make = [type, holder]() -> Node* {
                          Node& hidden = UIController::CanvasMian().CreateChild("prepared");
                          hidden.SetActive(false);
                          hidden.SetAnchors({Vec2(0), Vec2(1)});
                          *holder = hidden;
                          return &Layout::Instantiate(fmt::format("UIPrefab/{}", NameOf(type)), hidden);
                      },
                      .done =
                          [holder] {
                              if (Node* hidden = holder->Get()) hidden->Destroy();
                          }});
}

}  // namespace

void PrepareFollowers(std::string_view screen) {
    const auto followers = kFollowers.find(screen);
    if (followers == kFollowers.end()) return;
    for (const UIPanelType type : followers->second) Prepare(type);
}

}  // namespace tilewyrm
