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

struct Followers {
    std::vector<UIPanelType> screens;
    /// One of them is all but sure to open, and soon: their art is read into memory too. Elsewhere it stays on disk,
    /// so that the hub, whose pages may never open, holds no more than its own.
    bool inMemory = false;
};

/// The screens that a tap or a wait can open next from each screen. The hub's own pages are among its followers.
const std::map<std::string_view, Followers, std::less<>> kFollowers = {
    {"UIMain", {{UIPanelType::UIDragon, UIPanelType::UIShop, UIPanelType::UIRank, UIPanelType::UIGameSetting}}},
    {"UILevelEntry", {{UIPanelType::UILevel}}},
    {"UILevel", {{UIPanelType::UIWinAndBox}}},
    {"UIDragon", {{UIPanelType::UIBattleTips}}},
    {"UIBattleTips", {{UIPanelType::UIMatching}, true}},
    {"UIMatching", {{UIPanelType::UIBattle}, true}},
    {"UIBattle", {{UIPanelType::UIBattleVictory, UIPanelType::UIBattleFailde}, true}},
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

void Prepare(UIPanelType type, bool inMemory) {
    if (Node* built = Built(type)) {
        return Preparation::Ask({.make = [screen = Ref<Node>(built)] { return screen.Get(); }, .inMemory = inMemory});
    }
    // Art in memory is dropped with the cache's oldest, so a sure follower is looked at each time.
    if (!Engine::Service<Copied>().types.insert(type).second && !inMemory) return;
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
                          },
                      .inMemory = inMemory});
}

}  // namespace

void PrepareFollowers(std::string_view screen) {
    const auto followers = kFollowers.find(screen);
    if (followers == kFollowers.end()) return;
    for (const UIPanelType type : followers->second.screens) Prepare(type, followers->second.inMemory);
}

}  // namespace tilewyrm
