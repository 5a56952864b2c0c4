/*
 * Enters levels, taps tiles and checks the running board against rules worked out afresh from its
 * tiles. Input goes in as driver commands, while TraySlots and the two Expect methods read the
 * live level object. ExpectSoundBoard looks at states and slot data, so it can run in the middle
 * of a move; ExpectTilesAtRest compares node positions and needs a Wait first if tiles are still
 * on their way.
 */
#include "levels/BoardTest.h"

#include <algorithm>

#include "levels/rules/BoardGeometry.h"
#include "levels/rules/TrayRules.h"

namespace tilewyrm {

void BoardTest::EnterWithProps(int tutorialLevel) {
    EnterLevel(tutorialLevel);
    Player().backPropCount = Player().tipsPropCount = Player().refshPropCount = 5;
    // The number changes after entry, so the board keeps its tutorial tiles while the player
    // counts as being on level 7.
    Do("set curLevel 7");
}

void BoardTest::Pick(std::initializer_list<int> slots) {
    for (const int slot : slots) Do(fmt::format("tile {}", slot));
}

std::vector<int> BoardTest::SlotsThatAre(const std::string& state) {
    std::vector<int> slots;
    const Json answer = Do("board");
    for (const Json& tile : answer["tiles"]) {
        if (tile["state"] == state) slots.push_back(tile["slot"]);
    }
    return slots;
}

std::vector<int> BoardTest::TraySlots() {
    std::vector<int> slots;
    for (const auto& tile : Level().eliminationBox) slots.push_back(tile->SlotId());
    return slots;
}

int BoardTest::CountLevelEvents(const std::string& kind) {
    return static_cast<int>(std::ranges::count_if(
        SdkCalls(), [&](const std::string& call) { return call.starts_with("Event LEVEL") && call.ends_with(kind); }));
}

void BoardTest::ExpectSoundBoard() {
    std::map<int, int> inPlay;
    size_t inTray = 0;
    for (const LevelCube* tile : Level().Tiles()) {
        // Vanishing tiles are left out: they go as a whole triple, so what remains of each type
        // must still divide by kTriple.
        if (tile->State() != TileState::Vanishing) ++inPlay[tile->Type()];
        if (tile->State() == TileState::Tray) ++inTray;
        ASSERT_EQ(&TileIn(tile->SlotId()), tile);
    }
    for (const auto& [type, count] : inPlay) ASSERT_EQ(count % kTriple, 0) << "type " << type;

    const std::vector<int> tray = Level().TrayTypes();
    ASSERT_EQ(tray.size(), inTray);
    ASSERT_LE(std::ssize(tray), kTraySlots);
    // Tray {4, 4, 1} passes, but {4, 1, 4} fails, as the search from index 2 finds the first 4
    // again; three alike in a row fail too. The length test also keeps type + 2 inside the vector.
    for (auto type = tray.begin(); type != tray.end(); ++type) {
        ASSERT_TRUE(tray.end() - type <= 2 || std::find(type + 2, tray.end(), *type) == tray.end())
            << testing::PrintToString(tray);
    }

    const std::vector<LevelCube*> board = Level().BoardTiles();
    std::vector<SlotPosition> places;
    for (const LevelCube* tile : board) places.push_back(tile->SlotInfo().cb.vc);
    for (size_t i = 0; i < board.size(); ++i) {
        const Node& node = board[i]->GetNode();
        // Board tiles come in drawing order, so a tile can be covered just by the ones after it.
        const bool covered = std::any_of(places.begin() + i + 1, places.end(), [&](const SlotPosition& later) {
            return Overlap(places[i], later, node.Size().x);
        });
        ASSERT_EQ(board[i]->State() == TileState::Covered, covered) << "slot " << board[i]->SlotId();
        ASSERT_EQ(node.Find("ImgBack")->IsActiveSelf(), covered) << "slot " << board[i]->SlotId();
    }
}

void BoardTest::ExpectTilesAtRest() {
    std::vector<Node*> drawingOrder;
    for (const LevelCube* tile : Level().BoardTiles()) {
        const SlotPosition slot = tile->SlotInfo().cb.vc;
        ASSERT_EQ(tile->GetNode().LocalPosition(), Vec2(slot.x, slot.y)) << "slot " << tile->SlotId();
        ASSERT_NEAR(tile->GetNode().Scale().x, 1, 1e-4) << "slot " << tile->SlotId();
        drawingOrder.push_back(&tile->GetNode());
    }
    ASSERT_EQ(Level().emptyBox->Children(), drawingOrder);

    // The tray node holds its kTraySlots markers first and the tiles after them, so Child(index)
    // below is a marker.
    ASSERT_EQ(Level().elimination->ChildCount(), kTraySlots + std::ssize(Level().eliminationBox));
    for (int index = 0; index < std::ssize(Level().eliminationBox); ++index) {
        const Rect tile = Level().eliminationBox[index]->GetNode().WorldRect();
        const Rect marker = Level().elimination->Child(index).WorldRect();
        ASSERT_LT(Length(tile.min - marker.min) + Length(tile.max - marker.max), 0.1f) << "tray slot " << index;
    }
}

}  // namespace tilewyrm
