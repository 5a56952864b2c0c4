/*
 * Plays battles on the real screens and checks what they show and pay. Most tests start at level
 * 3, set both dragons' attributes through Fight, let game time pass until the result screen opens,
 * then leave it by one of its buttons and compare coins and points. The attributes are chosen so
 * that each outcome is known beforehand, whatever the rolls of luck.
 */
#include "arena/battle/UIBattle.h"
#include "arena/match/Opponents.h"
#include "arena/result/UIBattleVictory.h"
#include "framework/panels/UIController.h"
#include "framework/record/RecordBounds.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BattleScreenTest : public GameTest {
protected:
    // Judged by the outcomes below, the five numbers act as attack, defence, health, nimbleness
    // and luck. The screen must be open before SetData, since GetUI's result is used at once.
    void Fight(const AttributeList& own, const AttributeList& rival) {
        Player().AttributesNums = own;
        Do("open UIBattle");
        UIController::Instance().GetUI<UIBattle>(UIPanelType::UIBattle)->SetData({"rival", rival});
    }

    /// Wins with the first blow, and waits until the victory screen stands still.
    void Win() {
        // The blow is worth 50 - 1 = 49, far more than the rival's health of 5.
        Fight({50, 1, 10, 1, 1}, {1, 1, 5, 1, 1});
        Wait(3.5);
    }

    std::string Side(const std::string& side, const std::string& part) {
        return TextOf("UIBattle/BG/fighters/" + side + "/" + part);
    }

    static std::pair<int64_t, int64_t> Earnings() { return {Player().coin, Player().pkScore}; }
};

using Earned = std::pair<int64_t, int64_t>;

TEST_F(BattleScreenTest, ANewPlayerFinishesTheTutorial) {
    Launch();
    Wait(1);
    Tap("UILevelEntry/BG/Bottom/btnFeed");
    WaitFor("UILevelEntry/BG/Bottom/btnFight");
    Tap("UILevelEntry/BG/Bottom/btnFight");
    EXPECT_EQ(Side("self", "sldHp/txtName"), "Player");
    EXPECT_EQ(Side("opponent", "sldHp/txtName"), "dasd121");

    WaitFor("UIBattleVictory", 12);
    Wait(0.4);
    EXPECT_FALSE(Shown("UIBattleVictory/BG/btnClaim"));
    Tap("UIBattleVictory/BG/btnOK");
    EXPECT_THAT(Screens(), testing::UnorderedElementsAre("UIMain", "UILevelEntry"));
    EXPECT_EQ(TextOf("UIMain/Top/btnCoin/txtcoin"), "40");
    EXPECT_TRUE(Shown("UILevelEntry/BG/Bottom/btnStart"));
    EXPECT_TRUE(Player().isFinishGuide);
    // The tutorial's battle is not counted, unlike the one in the next test.
    EXPECT_EQ(Player().battleCount, 0);
}

TEST_F(BattleScreenTest, NineAttacksAreTradedAndTheHealthierDragonWins) {
    StartAtLevel(3);
    // The rival strikes first and so five times, for 3 - 1 = 2 each: 100 falls to 90. The player
    // strikes four times for 6 - 1 = 5: 100 falls to 80.
    Fight({6, 1, 100, 9, 1}, {3, 1, 100, 1, 1});
    Wait(2.7);
    EXPECT_EQ(Side("self", "txtHarm"), "-2") << "the nimbler dragon is hit first";
    EXPECT_EQ(TextOf("UIBattle/BG/txtRound"), "Round  <color=#E73936>2</color>");

    Wait(8.3);
    EXPECT_FALSE(Shown("UIBattleVictory"));
    Wait(2);
    EXPECT_TRUE(Shown("UIBattleVictory"));
    EXPECT_EQ(Side("self", "sldHp/txtHp"), "90");
    EXPECT_EQ(Side("opponent", "sldHp/txtHp"), "80");
    EXPECT_EQ(Player().battleCount, 1);
}

TEST_F(BattleScreenTest, ADrawIsADefeatThatPaysALittle) {
    StartAtLevel(3);
    // Neither attack exceeds the other's defence, so each blow does 0 and both dragons end with
    // their full health of 10.
    Fight({1, kMostAttribute, 10, 1, 1}, {kMostAttribute, kMostAttribute, 10, 1, 1});
    Wait(12);
    EXPECT_EQ(Side("self", "txtHarm"), "-0");
    Tap("UIBattleFailde/BG/txtNoThanks");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Earnings(), Earned(20, 5));
    EXPECT_FALSE(Shown("UIBattle"));
}

TEST_F(BattleScreenTest, AComboThatLandsOnAFallenDragonPaysOnce) {
    StartAtLevel(3);
    int combos = 0;
    for (int battle = 1; battle <= 6; ++battle) {
        // Luck of 9 against 1 allows a combo, which depends on the roll, while the first blow
        // already takes all 5 health.
        Fight({50, 1, 10, 1, 9}, {1, 1, 5, 1, 1});
        Wait(2.6);
        EXPECT_EQ(Side("opponent", "txtHarm"), "-5");
        combos += Do("node UIBattle/BG/fighters/self/trsSelfSkillPos")["children"].size() == 2;

        WaitFor("UIBattleVictory");
        UIController::Instance().GetUI<UIBattleVictory>(UIPanelType::UIBattleVictory)->GetReward(1);
        Wait(2);
        ASSERT_FALSE(Shown("UIBattleVictory"));
        ASSERT_EQ(Earnings(), Earned(40 * battle, 20 * battle));
    }
    // Without a single combo the loop would pass and prove nothing.
    EXPECT_GT(combos, 0);
}

TEST_F(BattleScreenTest, EachWayOutShowsItsAdAndPaysItsShare) {
    StartAtLevel(3);
    // The claim button adds twice the single reward to what is already paid: 40 + 80 coins and 20
    // + 40 points.
    const struct {
        std::string button, ad;
        Earned earned;
    } cases[] = {{"btnClaim", "Newbee_4A_YesAds", {120, 60}},
                 {"txtNoThanks", "Newbee_4B_NoAds", {40, 20}},
                 {"btnClose", "BattleFaildeIntAd", {40, 20}}};
    for (const auto& [button, ad, earned] : cases) {
        Player().coin = Player().pkScore = 0;
        Win();
        Tap("UIBattleVictory/BG/" + button);
        EXPECT_THAT(SdkCalls(), Contains(HasSubstr(ad)));
        EXPECT_EQ(Earnings(), Earned(40, 20)) << "the single reward is paid as the screen opens";
        Tap("SdkOverlay/btnOk");
        EXPECT_EQ(Earnings(), earned) << button;
    }
}

TEST_F(BattleScreenTest, AnAdLeftEarlyPaysNoExtraAndLeavesTheOtherButtons) {
    StartAtLevel(3);
    Win();
    Tap("UIBattleVictory/BG/btnClaim");
    Tap("SdkOverlay/btnCancel");
    EXPECT_EQ(Earnings(), Earned(40, 20));
    Tap("UIBattleVictory/BG/txtNoThanks");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Earnings(), Earned(40, 20));
}

TEST_F(BattleScreenTest, ASecondTapWhileClosingPaysNothing) {
    // With no ad to cover the screen, the second tap can reach it while the first is still closing
    // it.
    data.Write("settings/standin.json", R"({"adsReady": false})");
    StartAtLevel(3);
    Win();
    Do("tap UIBattleVictory/BG/txtNoThanks");
    Do("tap UIBattleVictory/BG/btnClose");
    Wait(1);
    EXPECT_EQ(Earnings(), Earned(40, 20));
}

TEST_F(BattleScreenTest, ALateAdRewardBelongsToItsOwnBattle) {
    StartAtLevel(3);
    auto& ui = UIController::Instance();
    Win();
    Tap("UIBattleVictory/BG/btnClaim");
    // Closes the first battle's screen while its ad is still open, so that the ad ends only after
    // the second battle is won.
    ui.GetUI<UIBattleVictory>(UIPanelType::UIBattleVictory)->GetReward(1);
    Win();
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Earnings(), Earned(80, 40)) << "the first battle has paid, and the second is not claimed yet";

    Tap("UIBattleVictory/BG/btnClaim");
    // The panel goes before the ad ends, yet the extra 80 coins and 40 points still arrive on top
    // of 80 and 40.
    ui.RemoveAllPanel();
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Earnings(), Earned(160, 80)) << "the reward outlives its screen";
}

TEST_F(BattleScreenTest, ThePayStopsAtTheMostCoinsAndPoints) {
    StartAtLevel(3);
    // The single 40 coins still fit below the limit, but the extra 80 would pass it by 20; the
    // points have no room from the start.
    Player().coin = kMostTotal - 100;
    Player().pkScore = kMostTotal;
    Win();
    Tap("UIBattleVictory/BG/btnClaim");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Earnings(), Earned(kMostTotal, kMostTotal));
}

}  // namespace
}  // namespace tilewyrm
