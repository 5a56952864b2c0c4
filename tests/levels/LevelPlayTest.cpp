/*
 * Plays whole levels on the running game and checks tray, covers, props, sounds and dialogs after
 * each move. Tiles are picked through the driver, or with UseSelctEvenet where the test has to
 * reach a tile the driver refuses or act within the same frame. Waits are part of the tests: short
 * ones look at a move under way, longer ones let it end before ExpectTilesAtRest. LevelPlay covers
 * moves and props, LevelLoss losing, reviving and quitting.
 */
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/MusicManager.h"
#include "framework/panels/UIController.h"
#include "levels/BoardTest.h"
#include "levels/rules/LevelFile.h"
#include "levels/screens/UILevel.h"
#include "support/LevelPlayer.h"

// Level 2 is three columns of one type each: slots 0 3 6, 1 4 7 and 2 5 8.
// In level 3 the even slots up to 10 match, and so do the odd ones; 12, 13 and 14 match, and lie on 4 to 7.

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using LevelPlay = BoardTest;

// Clips are compared by address, which relies on Load handing out the same object for the same
// path.
bool ButtonSoundIsPlaying() {
    const AudioClip& sound = AudioClip::Load("Audio/BtnCommon");
    return std::ranges::any_of(
        MusicManager::Instance()->GetNode().GetAllInChildren<AudioSource>(),
        [&](const AudioSource* source) { return source->Clip() == &sound && source->IsPlaying(); });
}

TEST_F(LevelPlay, TheFirstLevelReportsItselfAndKeepsItsPropsLocked) {
    EnterLevel(1);
    EXPECT_EQ(TextOf("UILevel/bg/title/txtLevel"), "Level 1");
    EXPECT_TRUE(Shown("UILevel/lessons/lines/level1"));
    EXPECT_FALSE(Shown("UILevel/bg/downBG/btnTips/imgTipsNum"));
    Tap(kHint);
    // The tap on the locked hint must have taken no tile.
    EXPECT_EQ(SlotsThatAre("free").size(), 6u);

    Pick({0, 3});
    // The calls are fetched once and kept, since a second look would start after them. Two tiles
    // were picked, yet the first click is reported a single time.
    const auto calls = SdkCalls();
    EXPECT_THAT(calls, IsSupersetOf({"Event CUSTOM Newbee_6_Enter_level1 1", "Event LEVEL 1 ENTER"}));
    EXPECT_THAT(calls, Contains("Event CUSTOM Newbee_7_Play_click 1").Times(1));

    const float before = Level().useTime;
    Wait(5);
    EXPECT_EQ(Level().useTime - before, 5);
}

TEST_F(LevelPlay, ATripleLeavesTheTrayAtOnceAndTheRestCloseRanks) {
    EnterLevel(2);
    Pick({0, 1, 3});
    // Tile 3 matches tile 0 and is put in beside it, ahead of tile 1, which was picked earlier.
    EXPECT_THAT(TraySlots(), ElementsAre(0, 3, 1));
    Pick({6});
    EXPECT_THAT(TraySlots(), ElementsAre(1));
    Wait(0.7);
    // The triple has left the tray list but still exists as vanishing tiles; after the second wait
    // they are gone, and six of nine remain.
    EXPECT_THAT(SlotsThatAre("vanishing"), ElementsAre(0, 3, 6));
    Wait(0.7);
    EXPECT_EQ(Level().Tiles().size(), 6u);
    ExpectTilesAtRest();
}

TEST_F(LevelPlay, ATileStaysCoveredUntilAllOnItHaveGoneAndAnUndoCoversItAgain) {
    EnterWithProps(3);
    EXPECT_FALSE(Try("tile 5"));
    // Selecting the covered tile directly goes around the driver's refusal, so the game itself has
    // to ignore it. Slot 5 lies under both 12 and 13 and comes free when the second of them goes.
    TileIn(5).UseSelctEvenet();
    Pick({12});
    EXPECT_THAT(SlotsThatAre("covered"), ElementsAre(5, 6, 7));
    Pick({13});
    EXPECT_THAT(SlotsThatAre("covered"), ElementsAre(6, 7));
    Tap(kUndo);
    EXPECT_THAT(SlotsThatAre("covered"), ElementsAre(5, 6, 7));
    EXPECT_EQ(Player().backPropCount, 4);
}

TEST_F(LevelPlay, TwoTriplesThatEndInOneFrameWinOnce) {
    EnterLevel(1);
    Pick({0, 1, 3, 4});
    // The tray holds two pairs, and no driver step comes between these calls, so both triples
    // finish together. Each could find the board empty, but the win may be counted once.
    TileIn(2).UseSelctEvenet();
    TileIn(5).UseSelctEvenet();
    Wait(0.7);
    EXPECT_FALSE(Shown("UIWinAndBox"));
    Wait(0.2);
    EXPECT_TRUE(Shown("UIWinAndBox"));
    EXPECT_EQ(CountLevelEvents("PASS"), 1);
    EXPECT_EQ(Player().curLevel, 2);
}

TEST_F(LevelPlay, AnUndoSkipsAVanishingTripleAndLeavesItOutOfReach) {
    EnterWithProps(2);
    // Tile 1 is the oldest move, with the whole triple picked after it. The undo has to pass over
    // those three and bring back 1.
    Pick({1, 0, 3, 6});
    Do(fmt::format("tap {}", kUndo));
    EXPECT_THAT(TraySlots(), IsEmpty());
    EXPECT_THAT(SlotsThatAre("free"), Contains(1));

    EXPECT_FALSE(Try("tile 0"));
    TileIn(0).UseSelctEvenet();
    EXPECT_THAT(SlotsThatAre("vanishing"), ElementsAre(0, 3, 6));
    // The count still equals the four picks, so the selection of a vanishing tile was not taken as
    // a move.
    EXPECT_EQ(Level().caozuoCount, 4);
}

TEST_F(LevelPlay, ANewMoveReplacesTheOneUnderWay) {
    EnterWithProps(2);
    Pick({0});
    Do(fmt::format("tap {}", kUndo));
    Wait(0.1);
    // Tile 0 is still on its way back to the board when it is selected again. If the old move went
    // on beside the new one, the tile would end in the wrong place.
    TileIn(0).UseSelctEvenet();
    Wait(0.6);
    ExpectTilesAtRest();

    Tap(kUndo);
    Wait(0.6);
    EXPECT_THAT(TraySlots(), IsEmpty());
    ExpectTilesAtRest();
}

TEST_F(LevelPlay, AHintTakesCoveredTilesAndMayOverfillTheTray) {
    EnterLevel(24);
    std::set<int> held;
    // Six tiles of six different types put the tray one short of full with no pair in it.
    while (held.size() < 6) {
        const auto tiles = Level().BoardTiles();
        const auto unlike = std::ranges::find_if(
            tiles, [&](LevelCube* tile) { return tile->State() == TileState::Free && !held.contains(tile->Type()); });
        ASSERT_NE(unlike, tiles.end());
        held.insert((*unlike)->Type());
        Pick({(*unlike)->SlotId()});
    }
    Do(fmt::format("tap {}", kHint));
    // The hint adds the two missing tiles of a triple, so the tray passes through eight before
    // three leave: 6 + 2 - 3 = 5. That moment must not count as a loss.
    EXPECT_EQ(TraySlots().size(), 5u);
    EXPECT_EQ(Player().tipsPropCount, 0);
    EXPECT_TRUE(Shown("UILevel/bg/downBG/btnTips/imgTipsNum/txtTipsAdd"));
    Wait(1.4);
    EXPECT_FALSE(Shown("UILose"));
    ExpectSoundBoard();
    ExpectTilesAtRest();
}

TEST_F(LevelPlay, APropWithNothingToDoIsNotSpent) {
    EnterWithProps(1);
    Tap(kUndo);
    Wait(0.2);
    Pick({0, 1, 2, 3, 4, 5});
    // After the last picks there is nothing left to hint at or shuffle, and the methods are called
    // on the screen directly, without going through its buttons.
    UILevel& screen = *driver->Resolve("UILevel").Get<UILevel>();
    screen.UseTips();
    screen.UseReset();
    EXPECT_THAT((std::array{Player().backPropCount, Player().tipsPropCount, Player().refshPropCount}),
                testing::Each(5));
    // A prop that did nothing must not leave this flag set.
    EXPECT_FALSE(UILevel::isBool());
}

TEST_F(LevelPlay, AShuffleMovesTheFacesAndLeavesTheCoversAndLocksTheProps) {
    EnterLevel(61);
    Pick({SlotsThatAre("free").front()});
    // The listing includes the faces, so it must change with the shuffle while the covered slots
    // and the tray stay the same.
    const Json before = Do("board")["tiles"];
    const auto covered = SlotsThatAre("covered");
    const auto tray = TraySlots();

    Do(fmt::format("tap {}", kShuffle));
    EXPECT_NE(Do("board")["tiles"], before);
    EXPECT_EQ(SlotsThatAre("covered"), covered);
    EXPECT_EQ(Player().refshPropCount, 0);

    Do("set coin 1");  // a refresh does not lift the lock
    // This undo falls within the lock that the shuffle started, so the tray keeps its tile; the
    // same tap works half a second later.
    Do(fmt::format("tap {}", kUndo));
    EXPECT_EQ(TraySlots(), tray);
    Wait(0.5);
    Tap(kUndo);
    EXPECT_THAT(TraySlots(), IsEmpty());
    ExpectSoundBoard();
    ExpectTilesAtRest();
}

TEST_F(LevelPlay, AnUndoSoundsOnlyWithMovesToTakeBackAndLocksThePropsEvenWhenNoneIsLeft) {
    struct Case {
        const char* name;
        int undos;
        bool picked;
        bool offered;
        bool sounds;
    };
    const Case cases[] = {
        {"none left", 0, true, true, false},
        {"nothing to take back", 5, false, false, false},
        {"a tile to take back", 5, true, false, true},
    };
    for (const Case& undo : cases) {
        SCOPED_TRACE(undo.name);
        // Each case enters the level again, so no tile or lock carries over from the one before.
        EnterWithProps(2);
        Do(fmt::format("set backPropCount {}", undo.undos));
        if (undo.picked) Pick({0});
        Wait(1);  // until the sounds of the way here have ended
        ASSERT_FALSE(ButtonSoundIsPlaying());

        Do(fmt::format("tap {}", kUndo));
        EXPECT_EQ(ButtonSoundIsPlaying(), undo.sounds);
        EXPECT_EQ(Shown("UIBuyProp"), undo.offered);
        // With no undo left the picked tile stays in the tray while the dialog is open. In the
        // other two cases the tray is empty, because nothing was picked or because the undo
        // worked.
        EXPECT_EQ(TraySlots().empty(), !undo.offered) << "only a bought undo takes the tile back";
        EXPECT_FALSE(Interactable(kHint));
        Wait(0.5);
        EXPECT_TRUE(Interactable(kHint));
    }
}

TEST_F(LevelPlay, APropThatHasRunOutIsOfferedForSale) {
    EnterLevel(6);
    Do("set tipsPropCount 0");
    Tap(kHint);
    EXPECT_EQ(TextOf("UIBuyProp/BG/Bluebg/Btn/btnGold/GoldImage/txtGoldCount"), "X60");
    EXPECT_THAT(SlotsThatAre("vanishing"), IsEmpty());
}

TEST_F(LevelPlay, ALevelNumberWithoutAFileIsWonOnABorrowedBoard) {
    EnterLevel(kLastLevelFile + 1);
    // The title shows the player's level number and not that of the borrowed board, and the win
    // counts on from it.
    EXPECT_EQ(TextOf("UILevel/bg/title/txtLevel"), "Level 445");
    LevelPlayer::Win(*driver);
    EXPECT_EQ(Player().curLevel, 446);
}

TEST_F(LevelPlay, LevelsOneToTwentyAreWonByTaps) {
    StartAtLevel(1);
    Do("set isAppReviewed true");
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        Do("open UILevel");
        LevelPlayer::Win(*driver);
        ASSERT_TRUE(Shown("UIWinAndBox"));
        ASSERT_EQ(Player().curLevel, level + 1);
        // The win dialog has to go before the next round opens the level screen again.
        UIController::Instance().RemoveAllPanel();
    }
}

using LevelLoss = BoardTest;

TEST_F(LevelLoss, PlayOnCostsFortyCoinsAndSendsTheThreeNewestTilesBack) {
    EnterLevel(24);
    for (int revive = 0; revive < 2; ++revive) {
        LevelPlayer::Lose(*driver);
        EXPECT_EQ(TextOf("UILose/bg/Bth/btnPlayOn/BureauAmount/txtGoldFor"), "40");
        // The newest move names the last tile picked, which must be among those sent back.
        const int last = Level().opera->OperationID;
        TileIn(SlotsThatAre("free").front()).UseSelctEvenet();
        // A full tray takes no further tile while the loss dialog is up.
        EXPECT_EQ(TraySlots().size(), 7u);

        Do("set coin 39");
        Tap(kPlayOn);
        EXPECT_TRUE(Shown("UILose"));
        EXPECT_EQ(Player().coin, 39);

        Do("set coin 40");
        Tap(kPlayOn);
        Wait(1);
        EXPECT_FALSE(Shown("UILose"));
        EXPECT_EQ(Player().coin, 0);
        EXPECT_EQ(Player().backPropCount, 1);
        EXPECT_THAT(SdkCalls(), Contains("Event CUSTOM spend_virtual_currency 40").Times(1));
        // Three of seven tiles go back, leaving four. The second round shows that the price stays
        // at 40 and that reviving does not use up the undo, whose count is still 1.
        EXPECT_EQ(TraySlots().size(), 4u);
        EXPECT_TRUE(TileIn(last).IsOnBoard());
        ExpectTilesAtRest();
    }
}

TEST_F(LevelLoss, AQuickTapDuringTheReviveDoesNotLoseAgain) {
    EnterLevel(24);
    LevelPlayer::Lose(*driver);
    const int last = Level().opera->OperationID;
    Do("set coin 40");
    Do(fmt::format("tap {}", kPlayOn));
    Wait(0.1);
    TileIn(last).UseSelctEvenet();
    // The newest tile has already gone back and is picked again while others are still to follow,
    // so the tray is at seven once more without this being a loss.
    EXPECT_EQ(TraySlots().size(), 7u);
    Wait(1.2);
    EXPECT_FALSE(Shown("UILose"));
    // Three tiles went back and the tap added one: 7 - 3 + 1 = 5.
    EXPECT_EQ(TraySlots().size(), 5u);
}

TEST_F(LevelLoss, HoldingTheDialogShowsTheBoard) {
    EnterLevel(24);
    LevelPlayer::Lose(*driver);
    const CanvasGroup& dialog = *driver->Resolve("UILose").Get<CanvasGroup>();
    // The path contains a space, so it is quoted to stay one argument.
    Do("press \"UILose/bg/Failure shows/well\"");
    Wait(0.1);
    // A short press must not hide the dialog; it fades after a longer hold and returns on release.
    EXPECT_EQ(dialog.Alpha(), 1);
    Wait(0.5);
    EXPECT_EQ(dialog.Alpha(), 0);
    Do("release");
    Wait(0.4);
    EXPECT_EQ(dialog.Alpha(), 1);
}

TEST_F(LevelLoss, GivingUpReportsTheFailureAndKeepsTheLifeSpent) {
    EnterLevel(24);
    LevelPlayer::Lose(*driver);
    Tap(kGiveUp);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_THAT(SdkCalls(), Contains("Event LEVEL 24 FAIL").Times(1));
    EXPECT_EQ(Player().physical, 4);

    Tap("UILevelEntry/BG/Bottom/btnStart");
    Pick({SlotsThatAre("free").front()});
    // The new game starts with an empty tray and accepts a tile, so nothing of the loss lingers.
    // It also costs another life, since giving up did not return the first.
    EXPECT_EQ(TraySlots().size(), 1u);
    EXPECT_EQ(Player().physical, 3);
}

TEST_F(LevelLoss, QuittingWhileTheLastTripleVanishesWinsNothing) {
    EnterLevel(1);
    OpenPanel("UIDeductStamina");
    // Closing the dialog once must leave the board playable, or the picks below would fail.
    Tap("UIDeductStamina/BG/btnClose");
    Pick({0, 1, 2, 3, 4, 5});
    OpenPanel("UIDeductStamina");
    Tap("UIDeductStamina/BG/btnQuit");
    // The wait outlasts the vanishing triple, so a win still pending from the level that was left
    // would show up here.
    Wait(1);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_EQ(CountLevelEvents("FAIL"), 0);
    EXPECT_EQ(Player().curLevel, 1);
    EXPECT_EQ(Player().physical, 4);
}

}  // namespace
}  // namespace tilewyrm
