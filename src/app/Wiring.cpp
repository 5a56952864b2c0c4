/*
 * Makes the components known by name and connects signals of the lower folders to the code that
 * answers them. Both functions need a running engine, and both must have run before the first
 * scene loads, since its layouts look the components up and its code may emit the signals.
 */
#include "app/Wiring.h"

#include "app/extras/Gallery.h"
#include "app/extras/MousePinch.h"
#include "arena/Components.h"
#include "arena/dragon/UIDragon.h"
#include "arena/rank/UILastReward.h"
#include "catalogue/Components.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/text/Translator.h"
#include "framework/Components.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "framework/text/LanguageType.h"
#include "framework/util/Utility.h"
#include "levels/Components.h"
#include "levels/board/LevelCtroller.h"
#include "server/Components.h"
#include "shop/Components.h"
#include "standin/Components.h"

namespace tilewyrm {
namespace {

// Both hooks read the state at each call, so a change of the player's language shows without
// wiring again.
void WireTranslator() {
    auto& translator = Translator::Instance();
    translator.lookup = [](int id) { return Utility::GetLanguage(id); };
    translator.language = []() -> std::string_view {
        const auto language = static_cast<DomainAbbreviation>(Player().curLanguage);
        // Every language but CN and TW falls back to English.
        return language == DomainAbbreviation::CN ? "cn" : language == DomainAbbreviation::TW ? "tw" : "en";
    };
}

/// An orderly quit saves, and so does a move to the background, where the system may end the game without a word.
void WireSaving() {
    // The manager is looked up when the signal comes, not now, as none need exist yet. Without
    // one, nothing is saved.
    const auto save = [] {
        if (GameManager* manager = GameManager::Find()) manager->SavaData();
    };
    Engine::Current().quitting.Connect(save);
    Engine::Current().backgrounded.Connect(save);
}

void WireLevelClock() {
    // The level controller is fetched anew at each second, so wiring does not create it early.
    GameClockSignals::Instance().secondPassed.Connect([] { LevelCtroller::Instance().CountSecond(); });
}

void WireWeeklyReward() {
    GameClockSignals::Instance().weeklyRewardDue.Connect(UILastReward::Open);
}

void WireDragonTab() {
    // The path "." stands for the page's own node, so the hub can hand over a plain UIBase without
    // knowing of UIDragon.
    HubSignals::Instance().dragonTabLeft.Connect([](UIBase& page) { page.Bind<UIDragon>(".")->InitRader(); });
}

}  // namespace

void RegisterComponents() {
    auto& registry = ComponentRegistry::Instance();
    RegisterServerComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterCatalogueComponents(registry);
    RegisterShopComponents(registry);
    RegisterArenaComponents(registry);
    RegisterLevelsComponents(registry);
    RegisterStandinComponents(registry);
    registry.Add<Gallery>("Gallery");
    registry.Add<MousePinch>("MousePinch");
}

void WireFolders() {
    WireTranslator();
    WireSaving();
    WireLevelClock();
    WireWeeklyReward();
    WireDragonTab();
}

}  // namespace tilewyrm
