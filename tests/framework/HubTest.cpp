/*
 * Plays the hub: which tabs open at which level, how pages slide and how the counters in the top
 * bar follow the player's record. Tests start the game at a level, tap nodes by path and read
 * positions or texts after a short wait. Waits of 0.1 s look into the middle of a slide, longer
 * ones at its end.
 */
#include "engine/scene/Screen.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/rules/Reward.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

constexpr char kLives[] = "UIMain/Top/btnPhysical/txtPhysical";

class HubTest : public GameTest {
protected:
    // Tab("Rank") ends in toggleRank, and Lock("Rank") is its child btnLockRank.
    static std::string Tab(const std::string& name) { return "UIMain/bgNavigation/Navigationbox/toggle" + name; }
    static std::string Lock(const std::string& name) { return Tab(name) + "/btnLock" + name; }
    static float X(const char* path) { return UIMain::Find()->Bind<Node>(path)->Position().x; }
};

TEST_F(HubTest, ANewPlayerSeesOnlyTheLevelPage) {
    Start();
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_FALSE(Shown("UIMain/Top"));
    EXPECT_FALSE(Shown("UIMain/bgNavigation"));
}

TEST_F(HubTest, FeaturesOpenWithTheLevel) {
    StartAtLevel(1);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        Do(fmt::format("set curLevel {}", level));
        // The level rises in the running game, so the hub has to unlock its buttons without a
        // restart.
        EXPECT_EQ(Interactable("UIMain/Top/btnSetting"), level >= 2);
        EXPECT_EQ(Interactable("UIMain/Top/btnPhysical"), level >= 2);
        EXPECT_EQ(Interactable("UIMain/Top/btnCoin"), level >= 4);
        EXPECT_EQ(Interactable(Tab("Level")), level >= 2);
        EXPECT_FALSE(Shown(Lock("Level")));
        // Each tab is paired with the level at which it opens; below that its lock is shown.
        for (const auto& [tab, opensAt] : {std::pair{"Dragon", 3}, {"Shop", 4}, {"Rank", 4}}) {
            EXPECT_EQ(Interactable(Tab(tab)), level >= opensAt) << tab;
            EXPECT_EQ(Shown(Lock(tab)), level < opensAt) << tab;
        }
    }
}

TEST_F(HubTest, ALockNamesTheLevelToPass) {
    StartAtLevel(2);
    // The toast names the level to pass, one below the level that opens the tab: Dragon opens at 3
    // and says Lv.2.
    for (const auto& [tab, toast] : {std::pair{"Dragon", "Unlock at Lv.2"}, {"Rank", "Unlock at Lv.3"}}) {
        Tap(Lock(tab));
        EXPECT_EQ(TextOf("FontText/FontText"), toast);
        // Lets the toast disappear, so that the next one is read on its own and the list holds
        // just the hub's pages.
        Wait(3);
        EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    }
}

TEST_F(HubTest, PagesSlideInTabOrderAndTheTopBarMakesWayForTheRanks) {
    StartAtLevel(4);
    Do("tap " + Tab("Rank"));
    Wait(0.1);
    // Rank lies to the right of Level, so it is still coming in from the right while the old page
    // leaves to the left.
    EXPECT_GT(X("UIRank"), 0);
    EXPECT_LT(X("UILevelEntry"), 0);
    Wait(0.3);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UIRank"));
    // The bar is parked one screen width to the left.
    EXPECT_FLOAT_EQ(X("Top"), -Screen::Size().x);

    Do("tap " + Tab("Dragon"));
    Wait(0.1);
    // Dragon comes before Rank, so both directions are reversed.
    EXPECT_LT(X("UIDragon"), 0);
    EXPECT_GT(X("UIRank"), 0);
    EventManager::SendMsg();
    EXPECT_TRUE(Shown("UIMain/UIRank")) << "a refresh must not cut the slide short";
    Wait(0.3);
    // The bar has to be back in place for this button to lead to the shop.
    Tap("UIMain/Top/btnCoin");
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UIShop"));
}

TEST_F(HubTest, HastySwitchingEndsOnTheLastTabWithEverythingInPlace) {
    StartAtLevel(4);
    // No time passes between the taps, so each switch starts while the one before is unfinished,
    // with a refresh thrown in.
    for (const char* tab : {"Rank", "Level", "Dragon", "Rank", "Shop", "Level"}) {
        Do("tap " + Tab(tab));
        EventManager::SendMsg();
    }
    Wait(0.5);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    EXPECT_FLOAT_EQ(X("UILevelEntry"), 0);
    EXPECT_FLOAT_EQ(X("Top"), 0);
}

TEST_F(HubTest, ComingBackShowsThePageInPlace) {
    StartAtLevel(4);
    OpenTab("Shop");
    OpenTab("Level");
    // Hides and reloads the whole hub; the page inside must not come back displaced.
    UIController::Instance().ActivePanel(UIPanelType::UIMain, false);
    UIController::Instance().LoadPanel(UIPanelType::UIMain, UIType::Main);
    EXPECT_FLOAT_EQ(X("UILevelEntry"), 0);
}

TEST_F(HubTest, CountersFollowTheRecordEvenWhileHidden) {
    StartAtLevel(4);
    UIController::Instance().ActivePanel(UIPanelType::UIMain, false);
    Player().coin = 70;
    Player().rations = 8;
    Player().physical = 2;
    // Writing to the record tells nobody, so the event has to be sent for the texts to change.
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    EXPECT_EQ(TextOf("UIMain/Top/btnCoin/txtcoin"), "70");
    EXPECT_EQ(TextOf("UIMain/Top/btnRations/txtRations"), "8");
    EXPECT_EQ(TextOf(kLives), "2");
}

TEST_F(HubTest, UnlimitedLivesCountDownInPlaceOfTheNumber) {
    StartAtLevel(4);
    // Five seconds given in hours; with whole numbers the division would yield 0.
    GrantReward(Player(), {.unlimitedHours = 5.0 / 3600}, GameManager::instance().ServerNow());
    Wait(2);
    EXPECT_THAT(TextOf(kLives), testing::HasSubstr(":"));
    // Eight seconds after the grant it has run out, and the number of lives is back.
    Wait(6);
    EXPECT_EQ(TextOf(kLives), "5");
}

}  // namespace
}  // namespace tilewyrm
