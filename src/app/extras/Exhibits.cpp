/*
 * Gives each gallery exhibit its behaviour after its layout has been built. WireExhibit picks a
 * function by the exhibit's name, and that function connects buttons and callbacks to nodes found
 * by path below the stage. The callbacks hold the stage by reference, so they may run only while
 * it exists; the counts live in the exhibit's own texts and start afresh with each new layout.
 */
#include "app/extras/Exhibits.h"

#include "engine/core/Random.h"
#include "engine/input/Keyboard.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "framework/extras/effects/AnimatorEvent.h"
#include "framework/extras/physics/CollisionRelay.h"
#include "framework/panels/UIController.h"
#include "levels/extras/UILevelPass.h"

namespace tilewyrm {
namespace {

void OnClick(const Node& stage, std::string_view button, Action action) {
    stage.Bind<Button>(button)->OnClick(std::move(action));
}

/// Adds one to the number that a counter shows.
void Count(const Node& stage, std::string_view counter) {
    Text& number = *stage.Bind<Text>(fmt::format("{}/number", counter));
    // The text itself is the counter: "4" is read as 4 and written back as 5. The layout must
    // start it with a number, because stoi throws on anything else.
    number.SetNumber(std::stoi(number.GetText()) + 1);
}

void WireCoins(Node& stage) {
    OnClick(stage, "btnCollect", [&stage] {
        constexpr float kLifeSeconds = 3;
        // Each click makes its own copy, so several effects can play at once while the pattern
        // stays unused for the next.
        Node& effect = Layout::Copy(*stage.Bind<Node>("EffectGold"), stage);
        effect.SetName("EffectGold(Clone)");
        effect.SetActive(true);
        Tweens::Delay(effect, kLifeSeconds).OnComplete([&effect] { effect.Destroy(); });
    });
}

void WirePolygon(Node& stage) {
    // A press that the star does not take, but the backdrop does, counts as a miss.
    OnClick(stage, "star", [&stage] { Count(stage, "hits"); });
    OnClick(stage, "backdrop", [&stage] { Count(stage, "misses"); });
}

void WireScratch(Node& stage) {
    // Plays the R key, so the button sets off whatever listens for that key.
    OnClick(stage, "btnNewCard", [] { Keyboard::Instance().keyPressed.Emit("r"); });
}

// Copies a pattern into "dropped" at the place of the press, with a random tilt of up to 40
// degrees either way. It is placed and turned before it is switched on, so it never appears at the
// pattern's own spot.
template <class Relay>
void Drop(Node& stage, std::string_view pattern, Vec2 world) {
    constexpr float kMostTilt = 40;
    Relay& relay = Layout::Copy(*stage.Bind<Relay>(pattern), *stage.Bind<Node>("dropped"));
    relay.GetNode().SetPosition(world);
    relay.GetNode().SetRotation(Random::Cosmetic().Range(-kMostTilt, kMostTilt));
    relay.SetActive(true);
    relay.SetData([&stage](const Node&) { Count(stage, "bumps"); });
}

void WirePhysics(Node& stage) {
    // The flag lives in the callback and flips before it is used, so the first press drops a
    // crate, the second a bean, the third a crate again.
    stage.Bind<EventTrigger>(".")->pointerDown.Connect([&stage, crateNext = false](const PointerEvent& press) mutable {
        crateNext = !crateNext;
        if (crateNext) {
            Drop<PhysicalCollision>(stage, "crate", press.position);
        } else {
            Drop<CapsuleCollision2D>(stage, "bean", press.position);
        }
    });
    // Whatever reaches the drain is destroyed, so that fallen things do not pile up.
    stage.Bind<PhysicalCollision>("drain")->SetTransform([](Node& fallen) { fallen.Destroy(); });
}

void WireReplay(Node& stage) {
    auto* relay = stage.Bind<AnimatorEvent>("gift");
    relay->SetData([&stage] { Count(stage, "plays"); });
    // The animation's end is passed on by hand. The relay already has its callback by then, as
    // that is set first.
    stage.Bind<TweenAnimation>("gift")->completed.Connect([relay] { relay->EndOfGuessing(); });
}

void OpenPanel(UIPanelType type) {
    UIController::Instance().LoadPanel(type, UIType::Tips);
}

/// The preview has no way out of its own.
void OpenDragonPreview() {
    OpenPanel(UIPanelType::UIOnlyDragon);
    // The panel must be loaded before this, since its node is taken from the list. The back button
    // is built inside it and so goes away with it.
    Node& preview = *UIController::Instance().PanelList[UIPanelType::UIOnlyDragon];
    OnClick(Layout::Instantiate("UIPrefab/Gallery/Parts/Back", preview), ".",
            [] { UIController::Instance().RemovePanel(UIPanelType::UIOnlyDragon); });
}

void WireScreens(Node& stage) {
    // Loads the level first, so that the panel opened after it lies over a real one.
    const auto overLevel = [&stage](std::string_view button, Action open) {
        OnClick(stage, button, [open = std::move(open)] {
            UIController::Instance().LoadPanel(UIPanelType::UILevel, UIType::Main);
            open();
        });
    };
    overLevel("btnPass", UILevelPass::Open);
    overLevel("btnFail", [] { OpenPanel(UIPanelType::UILevelFail); });
    overLevel("btnSetting", [] { OpenPanel(UIPanelType::UILevelSetting); });
    OnClick(stage, "btnOnlyDragon", OpenDragonPreview);
}

}  // namespace

// A name that matches none of these leaves the exhibit as its layout made it.
void WireExhibit(std::string_view name, Node& stage) {
    if (name == "Coins") WireCoins(stage);
    if (name == "Polygon") WirePolygon(stage);
    if (name == "Scratch") WireScratch(stage);
    if (name == "Physics") WirePhysics(stage);
    if (name == "Replay") WireReplay(stage);
    if (name == "Screens") WireScreens(stage);
}

}  // namespace tilewyrm
