/*
 * Drives UILevelPass, UILevelFail and UILevelSetting through a running game, opening them directly
 * instead of playing up to them. Taps go to nodes by path, and the tests then look at the open
 * screens, the player's record and the SDK calls that were logged. Ads appear as an SdkOverlay
 * that has to be confirmed before the flow goes on.
 */
#include "engine/ui/Text.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/panels/UIController.h"
#include "levels/extras/UILevelPass.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;

using OlderScreensTest = GameTest;

TEST_F(OlderScreensTest, TheWonScreenSettlesAndBuildsTheNextBoard) {
    EnterLevel(1);
    UILevelPass::Open();
    Wait(1);
    // Entering the level cost a life; the screen gives it back on its own, before a button is
    // tapped.
    EXPECT_EQ(Player().physical, 5);
    Tap("UILevelPass/BG/btnContinue");
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));
    EXPECT_EQ(Do("board")["tiles"].size(), 9);
    EXPECT_EQ(Player().coin, 20);
    EXPECT_THAT(SdkCalls(), testing::IsSupersetOf({"Event LEVEL 1 PASS", "Event CUSTOM Newbee_7_ClaimReward-level1 1",
                                                   "Event CUSTOM Newbee_8A_Next-level1 1"}));
}

TEST_F(OlderScreensTest, TheWonScreenHasItsOwnRhythmOfAds) {
    // A row gives the level reached by the win, so curLevel is set one lower before the screen
    // opens. With no channel, Home shows an ad at 4 and 7 but not at 6, and Continue at 6 and 23
    // but not at 2 or 7. Both tapjoy rows show one.
    const struct {
        const char* channel;
        int nextLevel;
        const char* button;
        bool ad;
    } cases[] = {
        {"", 4, "btnHome", true},      {"", 6, "btnHome", false},      {"", 7, "btnHome", true},
        {"", 2, "btnContinue", false}, {"", 6, "btnContinue", true},   {"", 7, "btnContinue", false},
        {"", 23, "btnContinue", true}, {"tapjoy", 2, "btnHome", true}, {"tapjoy", 7, "btnContinue", true},
    };
    EnterLevel(1);
    for (const auto& [channel, nextLevel, button, ad] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", channel, nextLevel, button));
        GetSDKinfo::instance().chanel = channel;
        Player().curLevel = nextLevel - 1;
        // The rows share one game, so the payment is measured against the coins held before this
        // row.
        const int64_t coins = Player().coin;
        UILevelPass::Open();
        Wait(1);
        Tap(fmt::format("UILevelPass/BG/{}", button));
        ASSERT_EQ(Shown("SdkOverlay/btnOk"), ad);
        // The flow waits behind the overlay, so the ad must be closed before the 20 coins are
        // checked.
        if (ad) Tap("SdkOverlay/btnOk");
        EXPECT_EQ(Player().coin, coins + 20);
    }
}

TEST_F(OlderScreensTest, TheWonScreensTripleAdPaysEvenWhenTheScreenIsGone) {
    EnterLevel(1);
    UILevelPass::Open();
    auto& ui = UIController::Instance();
    ui.GetUI<UILevelPass>(UIPanelType::UIWinAndBox)->UseAsd();
    // The panel goes before the ad has even appeared, so the reward must not depend on the panel
    // being alive. The triple pays 30 coins and 3 rations on top of the initial 20.
    ui.RemovePanel(UIPanelType::UIWinAndBox);
    WaitFor("SdkOverlay/btnOk");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Player().coin, 30);
    EXPECT_EQ(Player().rations, 23);
}

TEST_F(OlderScreensTest, TheLostDialogChargesMoreAtEachLoss) {
    EnterLevel(30);
    LevelPlayer::Lose(*driver);
    UIController::Instance().RemovePanel(UIPanelType::UILose);
    // The price climbs by 20 from 60 and stops at 100, which is why 100 comes twice.
    for (const int price : {60, 80, 100, 100}) {
        OpenPanel("UILevelFail");
        EXPECT_EQ(TextOf("UILevelFail/yes/jiaobiaoText"), std::to_string(price));
        Player().coin = price - 1;
        Tap("UILevelFail/yes");
        // The refused tap must charge nothing and keep the dialog open for the second one: 59
        // coins plus this one, less the price of 60, gives 0.
        ++Player().coin;
        Tap("UILevelFail/yes");
        EXPECT_EQ(Player().coin, 0);
        EXPECT_FALSE(Shown("UILevelFail"));
    }
}

TEST_F(OlderScreensTest, TheLostDialogFadesWhileHeldAndGivesUp) {
    EnterLevel(7);
    OpenPanel("UILevelFail");
    // The reference belongs to the open panel, so it is read before the dialog is given up below.
    const Text& title = *UIController::Instance().PanelList[UIPanelType::UILevelFail]->Bind<Text>("titleText");
    Do("press UILevelFail/tips");
    // The fade has to be complete within 0.6 seconds in either direction, as the alpha is compared
    // with exactly 0 and 1.
    Wait(0.6);
    EXPECT_EQ(title.GetColor().a, 0);
    Do("release");
    Wait(0.6);
    EXPECT_EQ(title.GetColor().a, 1);

    Tap("UILevelFail/no");
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_THAT(SdkCalls(), Contains("Event LEVEL 7 FAIL"));
}

TEST_F(OlderScreensTest, TheSettingsSwitchTheMusicAndAskBeforeGoingHome) {
    EnterLevel(7);
    OpenPanel("UILevelSetting");
    Tap("UILevelSetting/bg/showbg/soundBtn/off");
    EXPECT_FALSE(Player().music);
    Tap("UILevelSetting/bg/lanague");
    EXPECT_TRUE(Shown("UILevelSetting/bg/LanagueBox/itemBox/2"));
    Tap("UILevelSetting/bg/ok");
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));

    // The ok button closed the settings, so they are opened again for the way back.
    OpenPanel("UILevelSetting");
    Tap("UILevelSetting/bg/showbg/soundBtn/on");
    EXPECT_TRUE(Player().music);
    Tap("UILevelSetting/bg/toHome");
    // The toHome button just brings up a question; the level is left once btnQuit confirms it.
    Tap("UIAreYouSure/BG/btnQuit");
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
}

}  // namespace
}  // namespace tilewyrm
