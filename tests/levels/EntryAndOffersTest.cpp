/*
 * Plays the way into a level through the entry screen, and the dialogs that offer lives and props
 * for coins or ads. The EntryTest cases set the player's counts directly and then check screens,
 * texts and toasts after each tap. DeviceClockTest runs the game against a local server whose
 * clock differs from the device's, restarting it to see that a spent life comes back by server
 * time.
 */
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/ui/Text.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/rules/Lives.h"
#include "framework/util/Utility.h"
#include "standin/backend/LocalServer.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kEntry = "UILevelEntry/BG/Bottom/";
const std::string kLives = "UIAddLives/BG/Btn/";
const std::string kProp = "UIBuyProp/BG/Bluebg/Btn/";

class EntryTest : public GameTest {
protected:
    // Lives are spent one by one through SpendLife, which is given the current time, instead of
    // being overwritten. A number above what the player already has changes nothing.
    void StartWithLives(int lives) {
        StartAtLevel(7);
        while (Player().physical > lives) SpendLife(Player(), Utility::GetTime());
    }

    // The reward comes with the second tap, on the overlay; a test that needs something to happen
    // while the ad is up makes the two taps itself.
    void WatchAd(const std::string& button) {
        Tap(button);
        Tap("SdkOverlay/btnOk");
    }

    std::string LastToast() {
        return UIController::UITipsCanvas().Children().back()->Bind<Text>("FontText")->GetText();
    }
};

TEST_F(EntryTest, TheTutorialLeadsFromFeedingToTheFirstBattle) {
    Start();
    EXPECT_FALSE(Shown(kEntry + "btnStart"));
    EXPECT_FALSE(Shown(kEntry + "btnFight"));
    Tap(kEntry + "btnFeed");
    EXPECT_FALSE(Shown(kEntry + "btnFeed"));
    Tap(kEntry + "btnFight");
    EXPECT_THAT(Screens(), ElementsAre("UIBattle"));
    EXPECT_THAT(SdkCalls(),
                testing::IsSupersetOf({"Event CUSTOM Newbee_2_firstFeed 1", "Event CUSTOM Newbee_3_firstbattle 1"}));
}

TEST_F(EntryTest, StartSpendsALifeUnlessLivesAreUnlimited) {
    StartWithLives(5);
    Tap(kEntry + "btnStart");
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));
    EXPECT_EQ(Player().physical, 4);
    // The tolerance allows for the time that passes between the tap and this check.
    EXPECT_NEAR(Player().RemainingTime, 900, 2);

    StartWithLives(0);
    Tap(kEntry + "btnStart");
    EXPECT_EQ(Screens().back(), "UIAddLives");
    Tap(kLives + "btnClose");
    // Free time lets a player without lives start, and the count must stay at 0 instead of falling
    // below it.
    Player().freeTime = 60;
    Tap(kEntry + "btnStart");
    EXPECT_THAT(Screens(), ElementsAre("UILevel"));
    EXPECT_EQ(Player().physical, 0);
}

TEST_F(EntryTest, TheLivesDialogShowsCurrentValuesAndSellsForCoinsAndAds) {
    StartWithLives(3);
    Player().coin = 100;
    Player().lookAdsToPhysical = 1;
    Tap("UIMain/Top/btnPhysical");
    EXPECT_EQ(TextOf(kLives + "btnAD/ADImage/txtADCount"), "x1");
    // Three lives are two short of five, so at a quarter hour each the refill takes 30 minutes.
    // The second form, 29:50 to 29:59, allows for a clock that has moved on.
    EXPECT_THAT(TextOf("UIAddLives/BG/lightning/txtRefill"), testing::MatchesRegex("(30:00|29:5.) Refill all"));

    // The 100 coins pay for one purchase. It must leave the lives below five, or the ad button
    // would answer with a toast and no ad would open.
    Tap(kLives + "btnGold");
    EXPECT_EQ(LastToast(), "Purchase succeeded!");
    EXPECT_EQ(TextOf("UIMain/Top/btnCoin/txtcoin"), "0");
    Tap(kLives + "btnGold");
    EXPECT_EQ(LastToast(), "Lack of gold coins");

    WatchAd(kLives + "btnAD");
    EXPECT_EQ(Player().physical, 5);
    EXPECT_EQ(TextOf(kLives + "btnAD/ADImage/txtADCount"), "x0");
    EXPECT_FALSE(Interactable(kLives + "btnAD"));
}

TEST_F(EntryTest, ALateLifeAdNeverGivesASixthLifeAndFullLivesAskForNoAd) {
    StartWithLives(4);
    Tap("UIMain/Top/btnPhysical");
    Tap(kLives + "btnAD");
    // The fifth life arrives and the dialog goes while the ad is still up, so the reward has to
    // cope with both full lives and a closed panel.
    AddLife(Player());
    UIController::Instance().RemovePanel(UIPanelType::UIAddLives);
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Player().physical, 5);

    Tap("UIMain/Top/btnPhysical");
    Tap(kLives + "btnAD");
    EXPECT_EQ(LastToast(), "Maximum Energy");
    EXPECT_THAT(Screens(), Not(Contains("SdkOverlay")));
}

TEST_F(EntryTest, ThePropsDialogSellsTheKindThatRanOut) {
    StartAtLevel(7);
    Player().coin = 60;
    Player().tipsPropCount = 0;
    Player().limitTipsAds = 1;
    // One ad is left for hints, shown as two of three used, and none for undos. A dialog that read
    // the undo counter would differ here.
    Player().limitBackAds = 0;
    Tap(kEntry + "btnStart");
    Tap("UILevel/bg/downBG/btnTips");
    EXPECT_EQ(TextOf(kProp + "btnGold/GoldImage/txtGoldCount"), "X60");
    EXPECT_EQ(TextOf(kProp + "btnAD/ADImage/txtADCount"), "(2/3)");

    Tap(kProp + "btnGold");
    Tap(kProp + "btnGold");
    EXPECT_EQ(LastToast(), "Lack of gold coins");
    WatchAd(kProp + "btnAD");
    EXPECT_THAT(SdkCalls(), Contains(HasSubstr("ads_show_Prop1")));
    EXPECT_FALSE(Shown(kProp + "btnAD"));

    Tap(kProp + "btnClose");
    EXPECT_FALSE(Shown("UIBuyProp"));
    // One hint came from the coins and one from the ad.
    EXPECT_EQ(TextOf("UILevel/bg/downBG/btnTips/imgTipsNum/txtTipsNum"), "2");
    EXPECT_EQ(Player().coin, 0);
}

/// A device whose clock is this many seconds ahead of the game server's (behind, when negative).
class DeviceClockTest : public GameTest, public testing::WithParamInterface<int64_t> {
protected:
    DeviceClockTest() { options.server = server.Address(); }
    // The game quits in the destructor body, before the server member is destroyed, so it does not
    // outlive the server it talks to.
    ~DeviceClockTest() override { Quit(); }

    static backend::BackendOptions ServerOptions(const std::filesystem::path& folder) {
        auto backend = backend::BackendOptions::For(FindResourceFolder(), folder);
        // The device time is read at each call, so the server's clock moves along with waits and
        // restarts and keeps its distance.
        backend.clock = [] { return static_cast<int64_t>(Device::UnixTime()) - GetParam(); };
        return backend;
    }

    backend::LocalServer server{ServerOptions(data.Path())};
};

TEST_P(DeviceClockTest, ASpentLifeComesBackAQuarterHourOfServerTimeLater) {
    StartAtLevel(7);
    Tap(kEntry + "btnStart");
    const double spentAt = Device::UnixTime();
    EXPECT_EQ(Player().physical, 4);

    // At once, when the server's clock has hardly moved, and two minutes later.
    for (int restartAfter : {0, 120}) {
        Quit();
        // The clock jumps while the game is not running, as if the player had been away.
        options.clock += restartAfter;
        Launch();
        while (!GameManager::instance().isStar) Wait(0.05);
        EXPECT_EQ(Player().physical, 4) << Device::UnixTime() - spentAt << " s after the life was spent";
    }
    // This stops ten seconds short of the refill, counted from the moment of spending; the 12
    // seconds after it cross the mark by two.
    Wait(kLifeRefillSeconds - 10 - (Device::UnixTime() - spentAt));
    EXPECT_EQ(Player().physical, 4);
    Wait(12);
    EXPECT_EQ(Player().physical, 5);
}

// An offset of 3000 seconds is more than three refill periods, so mixing the two clocks would
// return the life at once or far too late. One second tests the smallest difference either way.
INSTANTIATE_TEST_SUITE_P(FastAndSlow, DeviceClockTest, testing::Values(3000, -3000, 1, -1));

}  // namespace
}  // namespace tilewyrm
