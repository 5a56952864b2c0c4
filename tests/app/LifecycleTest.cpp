/*
 * Starts, quits and restarts the game and checks what its record holds afterwards, with Player()
 * giving the running game's record and Saved() the stored one. The tests change the record through
 * driver commands or directly, and one moves options.clock between runs to let a day pass.
 */
#include "engine/scene/Scene.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/util/Durations.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using LifecycleTest = GameTest;

TEST_F(LifecycleTest, QuittingKeepsWhatWasNeverSavedAndANewDayRenewsTheAllowances) {
    Start();
    ASSERT_TRUE(GameManager::instance().isStar);
    EXPECT_FALSE(Scene::Instance().Find("btnOnlyDragon")->IsActiveSelf());
    Do("set coin 123");
    Do("set PKCount 0");
    Do("set music false");

    // At equal levels the login takes the cloud copy, so the coins show that the upload arrived.
    Start();
    EXPECT_EQ(Player().coin, 123);
    EXPECT_EQ(Player().PKCount, 0);
    EXPECT_FALSE(Player().music);

    Quit();
    options.clock += kDay;
    Start();
    EXPECT_EQ(Player().PKCount, 5);
}

TEST_F(LifecycleTest, WithoutAServerTheGameRunsOnTheLocalRecord) {
    options.server = "127.0.0.1:1";
    Start();
    Do("set coin 123");
    Start();
    EXPECT_EQ(Player().coin, 123);
    EXPECT_FALSE(GameManager::instance().user_NetWorkPlayData);
}

TEST_F(LifecycleTest, MovingToTheBackgroundSaves) {
    Start();
    // No frame runs between this change and the check, so the save has to happen within Emit.
    Player().coin = 123;
    Engine::Current().backgrounded.Emit();
    EXPECT_EQ(Saved().coin, 123);
}

// The coins count the calls, one a second. Calls 1 and 2 write nothing, since one second is not
// enough; call 3 writes 3, and call 5, two seconds later, writes 5.
TEST_F(LifecycleTest, TheThrottledSaveWritesOnlyAfterMoreThanASecond) {
    Start();
    for (const int saved : {0, 0, 3, 3, 5}) {
        ++Player().coin;
        UIController::Instance().SavaLocalData();
        EXPECT_EQ(Saved().coin, saved);
        Wait(1);
    }
}

TEST_F(LifecycleTest, ASecondGameOnTheSameFolderStops) {
    Launch();
    EXPECT_THAT([&] { Game second(options); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("another game is already running")));
}

}  // namespace
}  // namespace tilewyrm
