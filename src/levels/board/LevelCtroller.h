#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "levels/board/LevelCube.h"
#include "levels/board/OperationList.h"
#include "levels/rules/Dealing.h"

namespace tilewyrm {

enum class LevelPhase { Playing, Lost, Won };

/// The level being played: its deal, its board and tray, and the rules that move tiles between them. The lists always
/// reflect every tap so far, while the tiles on screen may still be catching up.
class LevelCtroller {
public:
    static LevelCtroller& Instance() { return Engine::Service<LevelCtroller>(); }

    // Starting a level, in this order.

    /// Ends the previous board and reports that the player's level is entered.
    void LevelInit();
    /// The board of the player's level, or a fallback.
    LevelData GetLevelInfo();
    /// Tile types in triples: random ones, or a tutorial level's own.
    std::vector<int> GetLevelAllType(int typeCount, int allCount);
    /// The list in a random order, or in a tutorial level's fixed one while its board is untouched.
    template <class T>
    std::vector<T> RandomSort(const std::vector<T>& list) const {
        return InOrder(list, PlayOrder(list.size()));
    }

    // Playing it.

    /// Whether the player has moved a tile in this level.
    bool IsCanUseProp() const;
    bool IsInPlay() const { return phase == LevelPhase::Playing; }
    bool AcceptsPick() const;
    /// The tiles that exist, or those of them that are on the board, in slot order.
    std::vector<LevelCube*> Tiles() const;
    std::vector<LevelCube*> BoardTiles() const;
    std::vector<int> TrayTypes() const;

    /// Moves a tile from the board into the tray, where it may complete a triple or lose the level.
    void UseItemEvent(LevelCube& obj);
    /// The tile of slot `id` has left the board, or has come back: the tiles beneath it learn of it.
    void IsOpenMask(int id) const;
    void AddMaskdata(int id) const;
    /// The tray's tiles close ranks.
    void Move() const;
    /// Opens the won screen, once, when the last tile has vanished.
    void IsPass();
    /// Puts a lost level back in play.
    void FuHuo();
    /// One second of the game clock.
    void CountSecond() { useTime += timeBool ? 1 : 0; }

    /// Runs `back` after the interstitial between levels, or at once when none is ready.
    static void UseInterstitalAds(Action back);

    /// The types not yet dealt, and the type dealt to each slot.
    std::vector<int> allTypes;
    std::vector<int> curLevelTypeId;
    /// Each slot's tile. The entry of a vanished tile stays, empty.
    std::map<int, Ref<LevelCube>> allItemList;
    /// The tray's tiles in slot order.
    std::vector<Ref<LevelCube>> eliminationBox;
    /// The tray node, whose first children mark its slots, and the board node.
    Ref<Node> elimination;
    Ref<Node> emptyBox;
    /// The newest undo record.
    std::optional<OperationData> opera;
    /// Counts the level's losses, for a revive price that rises.
    int currIndexFh = 0;
    /// The player's taps in this level.
    int caozuoCount = 0;
    /// The level clock in seconds, and whether it runs.
    float useTime = 0;
    bool timeBool = false;

    /// A full tray is no loss while a hint is moving tiles, or while a revive still has tiles to send back.
    bool hintRunning = false;
    int pendingReturns = 0;

    /// What won levels have paid since the game started.
    static double& addCoin() { return Instance().coinsPaid; }
    static double& addRations() { return Instance().rationsPaid; }

private:
    bool HasFixedDeal() const;
    std::vector<int> PlayOrder(size_t count) const;
    void SendToSlot(int index, bool vanishes) const;
    void Lose();

    LevelPhase phase = LevelPhase::Playing;
    bool playsFallback = false;
    double coinsPaid = 0;
    double rationsPaid = 0;
};

}  // namespace tilewyrm
