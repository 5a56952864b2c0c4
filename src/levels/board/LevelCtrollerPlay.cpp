// The rules of a level in play: picking, triples, covers, the loss and the win.
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/audio/MusicManager.h"
#include "framework/panels/UIController.h"
#include "framework/util/TweenExt.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/TrayRules.h"

namespace tilewyrm {

bool LevelCtroller::AcceptsPick() const {
    return IsInPlay() && std::ssize(eliminationBox) < kTraySlots;
}

void LevelCtroller::UseItemEvent(LevelCube& obj) {
    obj.Lock();
    IsOpenMask(obj.SlotId());

    const TrayPlacement placement = PlaceInTray(TrayTypes(), obj.Type());
    eliminationBox.insert(eliminationBox.begin() + placement.index, obj);
    if (placement.fillsTray && !hintRunning && pendingReturns == 0) Lose();

    // The slot's position, not the tile's: a tile may be picked again while it is still flying home.
    opera = OperationData{obj.SlotId(), obj.SlotWorldPosition()};
    OperationList::listOperation().push_back(*opera);

    obj.GetNode().SetParent(*elimination);
    for (int index = static_cast<int>(eliminationBox.size()) - 1; index >= 0; --index) {
        const bool vanishes = placement.completesTriple && eliminationBox[index]->Type() == obj.Type();
        SendToSlot(index, vanishes);
        if (vanishes) eliminationBox.erase(eliminationBox.begin() + index);
    }
    if (placement.completesTriple) {
        // One chime as the three arrive: one for each would add up and clip.
        TweenExt::DoDelay(obj.GetNode(), LevelCube::kFlightSeconds).OnComplete([] {
            PlaySound(MusicAudio::DestroyBtn);
        });
    }
}

void LevelCtroller::SendToSlot(int index, bool vanishes) const {
    // A hint can overfill the tray for a moment; the tile too many waits in the last slot.
    const Node& marker = elimination->Child(std::min(index, kTraySlots - 1));
    eliminationBox[index]->ToMove(marker.LocalPosition(), vanishes, index);
}

void LevelCtroller::Move() const {
    for (int index = 0; index < std::ssize(eliminationBox); ++index) SendToSlot(index, false);
}

void LevelCtroller::IsOpenMask(int id) const {
    for (LevelCube* tile : Tiles()) tile->SetExplicitAndImplicit(id);
}

void LevelCtroller::AddMaskdata(int id) const {
    Log::Info("回退通知所有增加ids");
    for (LevelCube* tile : Tiles()) {
        tile->AddExplicitAndImplicit(id);
        tile->RecoveryEvent();
    }
}

void LevelCtroller::Lose() {
    phase = LevelPhase::Lost;
    for (LevelCube* tile : Tiles()) tile->RemoveEvent();
    UIController::Instance().LoadPanel(UIPanelType::UILose, UIType::Tips);
}

void LevelCtroller::FuHuo() {
    if (phase == LevelPhase::Lost) phase = LevelPhase::Playing;
    for (LevelCube* tile : Tiles()) tile->FuhuoEvent();
}

void LevelCtroller::IsPass() {
    if (!IsInPlay() || !Tiles().empty()) return;
    phase = LevelPhase::Won;
    UIController::Instance().LoadPanel(UIPanelType::UIWinAndBox, UIType::Tips);
}

}  // namespace tilewyrm
