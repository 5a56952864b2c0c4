/*
 * Wins real levels and follows UIWinAndBox from its opening to the next board or the home screen.
 * The win is paid when the screen opens, so the tests mostly check that chests, ads, repeated taps
 * and a removed panel neither lose that payment nor make it twice. Buttons are tapped by path, or
 * their handlers are called directly where a tap could not get through.
 */
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/SaveFile.h"
#include "levels/board/LevelCtroller.h"
#include "levels/won/UIWinAndBox.h"
#include "sdk/listeners/OnIntersListener.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kHome = "UIWinAndBox/Empty/btnHome";
constexpr const char* kContinue = "UIWinAndBox/Empty/btnContinue";

class WonScreenTest : public GameTest {
protected:
    void Win(int level) {
        EnterLevel(level);
        LevelPlayer::Win(*driver);
    }

    void WinAndSeeButtons(int level) {
        Win(level);
        // Leaves time for the opening animation, after which the buttons can be tapped.
        Wait(3);
    }

    // The panel has to be open, as the result is dereferenced at once.
    static UIWinAndBox& Screen() { return *UIController::Instance().GetUI<UIWinAndBox>(UIPanelType::UIWinAndBox); }
};

TEST_F(WonScreenTest, TheFirstWinRefundsItsLifeAndLeadsStraightOn) {
    WinAndSeeButtons(1);
    EXPECT_EQ(Player().physical, 5);
    EXPECT_EQ(Player().coin, 20) << "the win is paid as the screen opens";
    EXPECT_FALSE(LevelCtroller::Instance().timeBool);
    // The first chest comes with level 2, so one win fills half of the progress.
    EXPECT_EQ(TextOf("UIWinAndBox/Empty/progress/txtProgress"), "1/2");
    EXPECT_FALSE(Shown(kHome));
    EXPECT_FALSE(log.Contains("上传关卡排行榜"));
    // Read before Continue, because the next board starts the clock again and the event carries
    // this level's time.
    const int seconds = static_cast<int>(LevelCtroller::Instance().useTime);

    Tap(kContinue);
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));
    EXPECT_EQ(Do("board")["tiles"].size(), 9);
    EXPECT_TRUE(LevelCtroller::Instance().timeBool);
    // The win gave the first life back and the next level took one: 5 becomes 4.
    EXPECT_EQ(Player().physical, 4);
    EXPECT_EQ(Player().coin, 20);
    EXPECT_EQ(Player().rations, 21);
    const std::vector<std::string> events{"Event LEVEL 1 PASS",
                                          fmt::format("Event CUSTOM Newbee_8_Pass_level1 {}", seconds),
                                          "Event CUSTOM Newbee_9_Reward_level1 1",
                                          "Event CUSTOM Newbee_10_ClaimReward_level1 1",
                                          "Event CUSTOM Newbee_11A_Next_level1 1",
                                          "Event CUSTOM earn_virtual_currency 20"};
    EXPECT_THAT(SdkCalls(), IsSupersetOf(events));
}

TEST_F(WonScreenTest, TheSecondWinOpensAChestAndLeadsHomeToTheDragon) {
    Win(2);
    WaitFor("UIWinAndBox/boxbg");
    Tap("UIWinAndBox/boxbg");
    EXPECT_TRUE(Shown("UIWinAndBox/boxbg")) << "a tap must not skip the grant";
    Wait(2);
    EXPECT_EQ(TextOf("UIWinAndBox/imgReward/txtRewardPropNum"), "X3");
    EXPECT_TRUE(log.Contains("上传关卡排行榜成功"));

    // The chest has been granted by now, so this tap closes it and reveals the buttons.
    Tap("UIWinAndBox/boxbg");
    EXPECT_FALSE(Shown(kContinue));
    Tap(kHome);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UIDragon"));

    // The record in memory is wiped first, so the values below can only come from the save file.
    Player() = {};
    ASSERT_TRUE(LoadOrCreateSave());
    EXPECT_EQ(Player().curLevel, 3);
    EXPECT_EQ(Player().coin, 20);
    // One prop from the start plus the 3 in the chest of level 2.
    EXPECT_EQ(Player().backPropCount, 4);
}

TEST_F(WonScreenTest, TheFourthWinGivesUnlimitedLivesAndAsksForARating) {
    Win(4);
    Wait(5);
    EXPECT_EQ(TextOf("UIWinAndBox/imgReward/txtRewardPropNum"), "30mins");
    // The unlimited time is already running down, hence the tolerance of 5 seconds on the half
    // hour.
    EXPECT_NEAR(Player().freeTime, 1800, 5);
    Tap("UIWinAndBox/boxbg");
    // The fourth win brings the record to level 5, where the rating is due.
    EXPECT_EQ(Screens().back(), "UIRate");
}

TEST_F(WonScreenTest, IsLeftOnceHoweverOftenItsButtonsAreTappedBehindTheAd) {
    WinAndSeeButtons(5);
    // Three requests to leave arrive before the ad is up. The first one decides, so the game goes
    // on to one next level, takes one life for it and ignores the request to go home.
    Screen().UseContinuebtn();
    Screen().UseContinuebtn();
    Screen().UseToHome(false);
    WaitFor("SdkOverlay/btnOk");
    EXPECT_EQ(Player().coin, 20);

    Tap("SdkOverlay/btnOk");
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));
    EXPECT_EQ(Player().coin, 20);
    EXPECT_EQ(Player().physical, 4);
    EXPECT_EQ(Player().curLevel, 6);
}

TEST_F(WonScreenTest, PaysOnceForAnAdThatReportsItsEndTwice) {
    WinAndSeeButtons(5);
    Tap(kHome);
    // Reports the end of the ad while it is still open; the overlay's button then reports it a
    // second time.
    OrbenoSDK::OnIntersListener::onIosResult();
    Tap("SdkOverlay/btnOk");
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_EQ(Player().coin, 20);
}

TEST_F(WonScreenTest, StillPaysWhenItIsRemovedDuringTheAd) {
    WinAndSeeButtons(5);
    Tap(kHome);
    // The screen goes while the ad is open, so the closing report finds no panel to return to.
    UIController::Instance().RemoveAllPanel();
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Player().coin, 20);
}

TEST_F(WonScreenTest, ContinueWithoutALifeGoesHomeAndAVipSeesNoAd) {
    WinAndSeeButtons(5);
    // The same win shows an ad to an ordinary player, so the missing interstitial is due to this
    // flag.
    GameManager::instance().user_NetWorkPlayData->isVip = true;
    Player().physical = 0;
    // With 900 seconds to a life, 4400 leave 800 until the next one, so no life arrives during the
    // test.
    Player().endRemainingTime = Player().RemberCurMil + 4400.0;
    Tap(kContinue);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_THAT(SdkCalls(), Not(Contains(HasSubstr("Interstitial"))));
    EXPECT_EQ(Player().physical, 0);
    EXPECT_EQ(Player().coin, 20);
}

TEST_F(WonScreenTest, ItsSpareChestGrantsNothingAndItsTripleAdPays) {
    WinAndSeeButtons(3);
    // Runs the second chest animation by hand; it must open and close like the first but leave the
    // single starting prop as it is.
    Screen().StartRoutine(Screen().BoxAni2());
    Wait(2);
    Tap("UIWinAndBox/boxbg");
    EXPECT_TRUE(Shown(kContinue));
    EXPECT_EQ(Player().backPropCount, 1);

    Screen().UseAsd();
    WaitFor("SdkOverlay/btnOk");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Screens().back(), "UIReceiveRewards");
    // Here the triple's 30 coins come on top of the 20 paid at the opening.
    EXPECT_EQ(Player().coin, 20 + 30);
}

}  // namespace
}  // namespace tilewyrm
