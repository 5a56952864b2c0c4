/*
 * Picks what to tap from the live scene, with chance drawn from one seeded source. Tap prefers a
 * tile, then a control, then any point, while ReturnToHub ranks the controls by how well they lead
 * out. Both find candidates in order of preference, take the first that the driver can reach, and
 * go through Press, which records the tap before making it.
 */
#include "support/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "framework/hub/UIMain.h"
#include "levels/board/LevelCtroller.h"

namespace tilewyrm {
namespace {

constexpr size_t kTrailLength = 25;
/// Enough to sit through a battle or to fill a tray.
constexpr int kMostTapsHome = 300;
constexpr int kTileTapsPerWhim = 12;

/// The best first. A level is left through its settings, by the button that elsewhere asks for feedback.
constexpr std::array kWaysOut = {"btnQuit",  "btnHome",   "btnGiveUp", "btnFeedback",
                                 "btnClose", "btnCancel", "btnSetting"};
// ShuffledControls puts these first one time in three.
constexpr std::array kWaysOn = {"btnStart", "btnFight",  "btnContinue", "btnPlayOn",
                                "btnClose", "btnReturn", "btnTips",     "btnRefresh"};
// Texts that strain an input field: empty, blank, beyond ASCII, full of markup and format signs,
// or very long.
constexpr std::array kTexts = {
    "", " ", "Ann", "龙之谷🐉", "12", "<color=#ff0000>|&&|%s{}'\"", "a very long name, longer than any field is"};

// An inactive node is passed over with all beneath it. So are tiles, which TilesBestFirst handles.
void ListControls(const Node& parent, std::vector<Node*>& controls) {
    for (Node* node : parent.Children()) {
        if (!node->IsActiveInHierarchy() || node->Get<LevelCube>()) continue;
        if (const auto* listener = node->Get<PointerListener>(); listener && listener->TakesPresses()) {
            controls.push_back(node);
        }
        ListControls(*node, controls);
    }
}

// The place in kWaysOut serves as the sort key, so "btnQuit" comes before "btnClose" and an
// unlisted name comes last. Without tiles on the board, the feedback and settings buttons rank
// last as well, since there they lead further in.
auto RankAsWayOut(const Node* control) {
    const bool leadsIn = (control->Name() == "btnFeedback" || control->Name() == "btnSetting") &&
                         LevelCtroller::Instance().Tiles().empty();
    return leadsIn ? kWaysOut.end() : std::ranges::find(kWaysOut, control->Name());
}

template <class T>
void Shuffle(std::vector<T>& items, RandomSource& random) {
    // Range leaves out its upper end, hence i + 1: an item may also stay where it is.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.Range(0, i + 1)]);
}

Node* FirstInReach(Driver& driver, const std::vector<Node*>& nodes) {
    const auto first = std::ranges::find_if(nodes, [&](Node* node) { return driver.Reach(*node); });
    return first == nodes.end() ? nullptr : *first;
}

bool IsHubAlone(Driver& driver) {
    const Json screens = driver.Run("screens")["screens"];
    if (screens.size() != 2 || screens[0] != "UIMain") return false;
    std::vector<Node*> controls;
    ListControls(UIMain::Find()->GetNode(), controls);
    // The screens alone do not suffice: at least one of the hub's controls must be within reach.
    return FirstInReach(driver, controls) != nullptr;
}

}  // namespace

void RandomPlayer::Tap(Driver& driver) {
    // Eleven times in twelve a tile is tried first. Without one, seven times in eight a control
    // is, and if that fails too the tap lands anywhere.
    Node* aim = OneIn(kTileTapsPerWhim) ? nullptr : FirstInReach(driver, TilesBestFirst());
    if (!aim && !OneIn(8)) aim = FirstInReach(driver, ShuffledControls());
    // Looked up before the press, because the tap and the frames after it can change the scene
    // while `aim` is a bare pointer.
    const Ref<InputField> field = aim ? aim->Get<InputField>() : nullptr;
    Press(driver, aim ? aim->WorldRect().Centre() : AnyPoint());
    // Between press and release, a pause makes a long press and a move makes a drag.
    if (OneIn(30)) Pause(driver);
    if (OneIn(30)) Pointer::Instance().MoveTo(AnyPoint());
    driver.Release();

    if (field) field->SetText(kTexts[random.Range(0, static_cast<int>(kTexts.size()))]);
    // Further taps follow at the same place with no frame between them, two or more of them once
    // in 64 times.
    while (OneIn(8)) {
        Press(driver, Pointer::Instance().Position());
        driver.Release();
    }
    if (!OneIn(4)) Pause(driver);
}

void RandomPlayer::ReturnToHub(Driver& driver) {
    for (int taps = 0; !IsHubAlone(driver); ++taps) {
        if (taps == kMostTapsHome) throw Error("no way to the hub from {}", JsonText(driver.Run("screens")["screens"]));
        std::vector<Node*> controls = ShuffledControls();
        // A stable sort keeps the shuffled order among controls of equal rank, so chance decides
        // between them.
        std::ranges::stable_sort(controls, {}, RankAsWayOut);
        // One time in four a random tap is made instead, which can break a circle of ways out that
        // lead back to each other.
        if (const Node* aim = OneIn(4) ? nullptr : FirstInReach(driver, controls)) {
            Press(driver, aim->WorldRect().Centre());
            driver.Release();
        } else {
            Tap(driver);
        }
        // Gives the tap 0.6 s of game time to take effect before the screens are looked at again.
        for (int frame = 0; frame < 3; ++frame) driver.GetGame().GetEngine().Step(0.2f);
    }
}

std::string RandomPlayer::Trail() const {
    return fmt::format("the last taps:\n{}", fmt::join(trail, "\n"));
}

Vec2 RandomPlayer::AnyPoint() {
    // The origin is the middle of the screen: at 216 by 384, x runs from -108 to 108 and y from
    // -192 to 192.
    return Screen::Size() * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

std::vector<Node*> RandomPlayer::ShuffledControls() {
    std::vector<Node*> controls;
    ListControls(Scene::Instance().Root(), controls);
    Shuffle(controls, random);
    // Left to chance, most taps would go to the dialogs with the most buttons, and few to levels and battles.
    if (OneIn(3))
        std::ranges::stable_partition(controls, [](Node* node) { return std::ranges::count(kWaysOn, node->Name()); });
    return controls;
}

std::vector<Node*> RandomPlayer::TilesBestFirst() {
    std::vector<LevelCube*> tiles = LevelCtroller::Instance().Tiles();
    std::map<int, int> free;
    std::map<int, int> held;
    for (const LevelCube* tile : tiles) {
        // Adds 1 or 0 for each tile, so that a type with none free still gets an entry.
        free[tile->Type()] += tile->State() == TileState::Free;
        held[tile->Type()] += tile->State() == TileState::Tray;
    }
    // Only now, as the tiles in the tray had to be counted first.
    std::erase_if(tiles, [](const LevelCube* tile) { return tile->State() != TileState::Free; });
    // Shuffled before the stable sort, so that equally good tiles come in random order.
    Shuffle(tiles, random);
    // A type is worth taking when its triple is in sight, and the more so the more of it the tray holds.
    std::ranges::stable_sort(tiles, std::greater(), [&](const LevelCube* tile) {
        // With a triple of three, two held and one free give (true, 2, 1), which goes before none
        // held and three free, (true, 0, 3). One held and one free give (false, 1, 1) and come
        // after both.
        const int type = tile->Type();
        return std::tuple(held[type] + free[type] >= kTriple, held[type], free[type]);
    });

    std::vector<Node*> fronts;
    for (const LevelCube* tile : tiles) fronts.push_back(&tile->Front());
    return fronts;
}

void RandomPlayer::Press(Driver& driver, Vec2 point) {
    const Node* node = Pointer::NodeAt(point);
    // Noted before the press, so that the trail includes a tap that throws, and names the node as
    // it was before the tap changed anything.
    trail.push_back(fmt::format("{:.2f} {}", Time::Now(), node ? node->Path() : "nothing"));
    if (trail.size() > kTrailLength) trail.pop_front();
    if (const UIBase* screen = node ? node->GetInParents<UIBase>() : nullptr) ++tapsByScreen[screen->GetNode().Name()];
    driver.PressAt(point);
}

/// A few frames of uneven length, now and then with one as long as a stalled machine makes.
void RandomPlayer::Pause(Driver& driver) {
    Engine& engine = driver.GetGame().GetEngine();
    for (int frames = random.Range(1, 4); frames > 0; --frames) engine.Step(random.Range(0.f, 0.3f));
    if (OneIn(40)) engine.Step(random.Range(1.f, 10.f));
    if (OneIn(100)) driver.Picture().Draw();
}

}  // namespace tilewyrm
