/*
 * Binds one tile to its slot, turns pointer events into picks and changes of scale, and keeps the
 * two id lists from which its state follows. A covering slot's id waits in limit until that tile
 * leaves and then moves to laterlimit; on the board, an empty limit makes this tile free. A tap
 * must pass AcceptsTap before the level controller receives the tile. Lock gives the tile to the
 * tray and shuts out the pointer until RecoveryEvent finds it back on the board.
 */
#include "levels/board/LevelCube.h"

#include <fmt/core.h>

#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/record/DataManager.h"
#include "framework/record/DataPath.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/BoardGeometry.h"
#include "sdk/OrbenoApp.h"

namespace tilewyrm {
namespace {

constexpr float kPressScale = 1.2f;
constexpr float kTapScale = 1.5f;
constexpr float kPressSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;

// Adds the id only if the source held it, so a repeated call or a foreign id changes neither list.
// From {3, 7} and {}, id 7 gives {3} and {7}.
void MoveId(int id, std::vector<int>& from, std::vector<int>& to) {
    if (std::erase(from, id) > 0) to.push_back(id);
}

}  // namespace

void LevelCube::Load(const Props& props) {
    ima2 = props.RequiredLink<Image>("ima2");
    selectBtn2 = props.RequiredLink<Button>("selectBtn2");
    eff = props.String("eff");
}

void LevelCube::Awake() {
    group = Bind<CanvasGroup>(".");
    ima = Bind<Image>("BtnPositive");
    selectBtn = Bind<Button>("BtnPositive");
    mask = Bind<Image>("ImgBack");
    mask2 = Bind<Image>("ImgBack2");
    triggers = {selectBtn->Bind<EventTrigger>("."), Bind<EventTrigger>(".")};

    for (Button* button : {selectBtn, selectBtn2}) button->OnClick([this] { UseSelctEvenet(); });
    for (EventTrigger* trigger : triggers) {
        EventManager::AddDownEvent(*trigger, [this](const PointerEvent&) { PointDownAnimatior(); });
    }
    // A press is heard on both triggers, but release and exit only on the last one, which spans
    // the whole tile.
    EventManager::AddPointerUpEvent(*triggers.back(), [this](const PointerEvent&) { PointUpAnimatior(); });
    EventManager::AddPointerExitEvent(*triggers.back(), [this](const PointerEvent&) { PointExitAnimatior(); });
}

void LevelCube::SetInfo(const CubeData& cubeData, int index) {
    currIndex = index + 1;
    ima2->SetSprite(
        fmt::format("{}{}{}", DataPath::ImgDragonEggPath, ArtSetOf(Player().curLevel).faceFolder, currIndex));
    // A newly placed tile starts with all of its slot's ids in limit, and so is covered unless the
    // slot lists none.
    SetnewInfo({.cb = cubeData, .limit = cubeData.ids, .lastLimit = {}});
}

void LevelCube::SetnewInfo(CubeDataInfo dainfo) {
    item_info = std::move(dainfo.cb);
    limit = std::move(dainfo.limit);
    laterlimit = std::move(dainfo.lastLimit);
    ShowCover();
}

TileState LevelCube::State() const {
    if (IsOnBoard()) return limit.empty() ? TileState::Free : TileState::Covered;
    return place == Place::Tray ? TileState::Tray : TileState::Vanishing;
}

Node& LevelCube::Front() const {
    return ima->GetNode();
}

bool LevelCube::AcceptsTap() const {
    return State() == TileState::Free && LevelCtroller::Instance().AcceptsPick();
}

void LevelCube::UseSelctEvenet() {
    // The level may have stopped taking picks since the press enlarged the tile, so a refused tap
    // still shrinks it back.
    if (!AcceptsTap()) {
        PointExitAnimatior();
        return;
    }

    auto& level = LevelCtroller::Instance();
    PlaySound(MusicAudio::PointBtn);
    // The counter rises with each accepted tap in any level, because the increment comes before
    // the level test.
    if (++level.caozuoCount == 1 && Player().curLevel == 1) {
        OrbenoSDK::OrbenoApp::CustomEvent("Newbee_7_Play_click", "1");
    }
    level.UseItemEvent(*this);
    // Resize reads the tile's parent and place, which the pick may have changed, so it runs after
    // UseItemEvent.
    Resize(kTapScale, kPressSeconds).OnComplete([this] { Resize(1, kSettleSeconds); });
}

void LevelCube::PointDownAnimatior() {
    if (AcceptsTap()) Resize(kPressScale, kPressSeconds);
}

void LevelCube::PointExitAnimatior() {
    // Off the board a resize here would replace the shrinking tween whose completion destroys a
    // vanishing tile.
    if (IsOnBoard()) Resize(1, kPressSeconds);
}

void LevelCube::Lock() {
    place = Place::Tray;
    ShowCover();
    SetLocked(true);
}

void LevelCube::RecoveryEvent() {
    // The place must be the board again before this call has an effect; ReturnTo sets it.
    if (IsOnBoard()) SetLocked(false);
}

// Leaves the buttons' interactable flag alone. RemoveEvent and FuhuoEvent switch that one, so a
// revive does not unlock a tile in the tray.
void LevelCube::SetLocked(bool locked) {
    mask2->SetActive(locked);
    for (EventTrigger* trigger : triggers) trigger->SetEnabled(!locked);
    // A tile in flight must not swallow the next tap, which is meant for the board beneath it.
    group->blocksRaycasts = !locked;
}

void LevelCube::RemoveEvent() {
    for (Button* button : {selectBtn, selectBtn2}) button->SetInteractable(false);
}

void LevelCube::FuhuoEvent() {
    for (Button* button : {selectBtn, selectBtn2}) button->SetInteractable(true);
}

void LevelCube::SetExplicitAndImplicit(int activeID) {
    MoveId(activeID, limit, laterlimit);
    ShowCover();
}

void LevelCube::AddExplicitAndImplicit(int activeID) {
    MoveId(activeID, laterlimit, limit);
    ShowCover();
}

void LevelCube::ShowCover() {
    mask->SetActive(State() == TileState::Covered);
}

}  // namespace tilewyrm
