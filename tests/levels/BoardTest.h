#pragma once

#include "levels/board/LevelCtroller.h"
#include "support/GameTest.h"

namespace tilewyrm {

/// A game with a level on screen.
class BoardTest : public GameTest {
protected:
    static constexpr char kUndo[] = "UILevel/bg/downBG/btnReturn";
    static constexpr char kHint[] = "UILevel/bg/downBG/btnTips";
    static constexpr char kShuffle[] = "UILevel/bg/downBG/btnRefresh";
    static constexpr char kPlayOn[] = "UILose/bg/Bth/btnPlayOn";
    static constexpr char kGiveUp[] = "UILose/bg/Bth/btnGiveUp";

    /// Enters a tutorial level, whose tiles are known, as a player with five of each prop.
    void EnterWithProps(int tutorialLevel);
    /// Taps tiles as fast as the driver can.
    void Pick(std::initializer_list<int> slots);

    static LevelCtroller& Level() { return LevelCtroller::Instance(); }
    static LevelCube& TileIn(int slot) { return *Level().allItemList.at(slot); }
    /// What the driver's `board` lists in this state.
    std::vector<int> SlotsThatAre(const std::string& state);
    static std::vector<int> TraySlots();
    /// How often the SDK has been told of this level event since the last look at its calls.
    int CountLevelEvents(const std::string& kind);

    /// What must hold at any moment: whole triples, an orderly tray, and covers that follow from the geometry.
    static void ExpectSoundBoard();
    /// What must hold once all has come to rest: every tile in its place, at its size and in its drawing order.
    static void ExpectTilesAtRest();
};

}  // namespace tilewyrm
