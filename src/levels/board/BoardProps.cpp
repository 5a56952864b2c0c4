/*
 * Carries out the three props on the shared LevelCtroller, changing its tray, slots and undo
 * history directly.
 */
#include "levels/board/BoardProps.h"

#include <algorithm>

#include "levels/board/LevelCtroller.h"
#include "levels/rules/TrayRules.h"

namespace tilewyrm::BoardProps {

bool Undo() {
    auto& level = LevelCtroller::Instance();
    auto& operations = OperationList::listOperation();
    while (!operations.empty()) {
        const OperationData newest = operations.back();
        operations.pop_back();
        const Ref<LevelCube> tile = level.allItemList.at(newest.OperationID);
        // A tile no longer in the tray, such as one gone in a triple, makes its record useless;
        // the record is dropped and the next older one tried.
        if (std::erase(level.eliminationBox, tile) == 0) continue;

        tile->ReturnTo(newest.OperationCurPos);
        level.Move();
        level.AddMaskdata(newest.OperationID);
        return true;
    }
    return false;
}

bool Hint() {
    auto& level = LevelCtroller::Instance();
    const std::vector<LevelCube*> tiles = level.BoardTiles();
    std::vector<int> types(tiles.size());
    std::ranges::transform(tiles, types.begin(), &LevelCube::Type);
    const std::vector<int> chosen = ChooseHint(level.TrayTypes(), types);

    // Keeps UseItemEvent from declaring a loss while the tray is briefly full; it must be cleared
    // afterwards, or a full tray would never lose.
    level.hintRunning = true;
    // The positions index the list taken before the first pick, so they stay right as tiles leave
    // the board.
    for (const int position : chosen) level.UseItemEvent(*tiles[position]);
    level.hintRunning = false;
    return !chosen.empty();
}

bool Shuffle() {
    auto& level = LevelCtroller::Instance();
    const std::vector<LevelCube*> tiles = level.BoardTiles();
    std::vector<CubeDataInfo> slots(tiles.size());
    std::ranges::transform(tiles, slots.begin(), &LevelCube::SlotInfo);

    const std::vector<LevelCube*> mixed = InOrder(tiles, RandomOrder(tiles.size(), Random::Source()));
    for (size_t i = 0; i < slots.size(); ++i) {
        // The slot id is read before the slot's data is moved away on the next line. Tray tiles
        // are not in the list and keep their slots.
        level.allItemList[slots[i].cb.id] = mixed[i];
        mixed[i]->SetnewInfo(std::move(slots[i]));
        mixed[i]->Appear();
    }
    return !tiles.empty();
}

}  // namespace tilewyrm::BoardProps
