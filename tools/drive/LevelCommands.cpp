/*
 * Adds the commands that list a level's tiles and tap one by its slot, both working on the tiles
 * the level controller holds at that moment.
 */
#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "levels/board/LevelCtroller.h"

namespace tilewyrm {
namespace {

const char* NameOf(TileState state) {
    switch (state) {
        case TileState::Covered: return "covered";
        case TileState::Free: return "free";
        case TileState::Tray: return "tray";
        case TileState::Vanishing: break;
    }
    return "vanishing";
}

LevelCube& TileIn(const std::string& slot) {
    for (LevelCube* tile : LevelCtroller::Instance().Tiles()) {
        // Slots are compared as text, so "07" does not find slot 7.
        if (std::to_string(tile->SlotId()) == slot) return *tile;
    }
    throw Error("there is no tile in slot {}", slot);
}

}  // namespace

void AddLevelCommands(Driver& driver) {
    driver.AddCommand("board", [](const Driver::Arguments&, Json& answer) {
        Json& tiles = answer["tiles"] = Json::array();
        for (const LevelCube* tile : LevelCtroller::Instance().Tiles()) {
            tiles.push_back({{"slot", tile->SlotId()}, {"type", tile->Type()}, {"state", NameOf(tile->State())}});
        }
    });
    // The tap goes through the pointer like any other, so a tile that something else covers gives
    // an error.
    driver.AddCommand("tile SLOT",
                      [&driver](const Driver::Arguments& words, Json&) { driver.Tap(TileIn(words[0]).Front()); });
}

}  // namespace tilewyrm
