/*
 * Follows a match through its screens, from the confirmation to the result, and checks which
 * opponent is shown and when a battle is paid for. Without a ScriptedServer the player meets
 * nobody and gets a sparring partner; with one, the test decides each reply, including refusals
 * and failures. The waits are tuned to the game's own delays, so their order and length carry
 * meaning.
 */
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

const std::string kEnemy = "UIMatching/BG/ItemMatchDragonEnemy/";
constexpr char kGiant[] = R"({"code": 1, "list": [
    {"pm_ext1": "<color=#ff0000>Giant</color>", "pm_ext2": "[9223372036854775807,-7,900,0,1]"}]})";

class MatchScreensTest : public GameTest {
protected:
    MatchScreensTest() {
        StartAtLevel(3);
        OpenTab("Dragon");
    }

    void Confirm() {
        Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
        Tap("UIBattleTips/BG/btnYes");
    }
};

TEST_F(MatchScreensTest, AloneOnTheServerAPlayerMeetsASparringPartner) {
    Confirm();
    EXPECT_EQ(TextOf("UIMatching/BG/ItemMatchDragonSelf/bgLevel/txtLevel"), "16");
    WaitFor("UIMatching/BG/imgVS");
    // A new player's 3, 1, 10, 1, 1 add up to 16, and the partner made from them, 1, 1, 10, 1, 1,
    // to 14.
    EXPECT_EQ(TextOf(kEnemy + "bgLevel/txtLevel"), "14");
    EXPECT_EQ(Player().PKCount, 5);

    WaitFor("UIBattleVictory", 13);
    // The battle is still unpaid while the opponents are presented and has been taken by the time
    // the result shows.
    EXPECT_EQ(Player().PKCount, 4);
    EXPECT_FALSE(Shown("UIMatching"));
    EXPECT_FALSE(Shown("UIMatchFaild"));
}

TEST_F(MatchScreensTest, ANewcomerIsSparedAnOpponentsTrueStrength) {
    ScriptedServer server;
    server.Reply(kGiant);
    Player().SendScoreCount = 3;
    Confirm();
    EXPECT_EQ(TextOf(kEnemy + "txtName"), "<color=#ff0000>Giant</color>");
    // The name is the opponent's, but the strength is the sparring partner's 14, and one of the
    // three protected matches is spent.
    EXPECT_EQ(TextOf(kEnemy + "bgLevel/txtLevel"), "14");
    EXPECT_EQ(Player().SendScoreCount, 2);
}

TEST_F(MatchScreensTest, AVeteranFightsEvenAnAbsurdOpponentToTheEnd) {
    ScriptedServer server;
    server.Reply(kGiant);
    Player().SendScoreCount = 3;
    // More than 20 battles end the protection, although three protected matches remain.
    Player().battleCount = 21;
    Player().combatPower = 77;
    Confirm();
    EXPECT_EQ(server.TakeRequests().at(0).query.at("ceng"), "77");
    // The attributes are first brought into range: 9999999 + 1 + 900 + 1 + 1.
    EXPECT_EQ(TextOf(kEnemy + "bgLevel/txtLevel"), "10000902");
    WaitFor("UIBattleFailde");
}

TEST_F(MatchScreensTest, AFailedMatchCostsNothingAndLeavesNoTraceOnTheNext) {
    ScriptedServer server;
    server.Reply(R"({"code": -1})");
    Confirm();
    Wait(0.4);
    Tap("UIMatchFaild/BG/btnClose");
    Tap("UIMatching/BG/btnBack");

    // The next request fails on the way, and is sent again after eight seconds.
    server.Always(ScriptedServer::Http(500, ""));
    Confirm();
    Wait(4.5);
    EXPECT_FALSE(Shown("UIMatchFaild")) << "the first match's time-out has passed by now";
    Wait(1);
    Tap("UIMatchFaild/BG/btnClose");
    Tap("UIMatching/BG/btnBack");

    Confirm();
    // The third match's own request has already been sent, so this reply is meant for the second
    // match's repeated one. Taking the requests here empties the log, so that the count below sees
    // the repeat alone.
    server.Reply(kGiant);
    server.TakeRequests();
    Wait(3);
    EXPECT_EQ(server.TakeRequests().size(), 1u);
    EXPECT_FALSE(Shown("UIMatching/BG/imgVS")) << "that was the second match's answer";

    // The third match now runs into its own time-out; none of the three has cost a battle.
    Wait(8);
    Tap("UIMatchFaild/BG/btnOk");
    EXPECT_FALSE(Shown("UIMatching"));
    EXPECT_FALSE(Shown("UIBattle"));
    EXPECT_EQ(Player().PKCount, 5);
}

TEST_F(MatchScreensTest, WithNoBattleLeftOneIsBoughtForCoinsOrAnAd) {
    Player().PKCount = 0;
    Player().coin = 200;
    Confirm();
    EXPECT_FALSE(Shown("UIMatching"));
    // The second tap follows at once and must find the sale already made: 200 coins drop by 100,
    // not 200.
    Do("tap UIMoreBattles/bg/Btn/btnGold");
    Tap("UIMoreBattles/bg/Btn/btnGold");
    EXPECT_EQ(Player().coin, 100) << "a double tap buys one";
    EXPECT_EQ(TextOf("UIBattleTips/BG/txtRemain"), "Remain:1/5");

    // With one advert counted as used, a single one is left, and the last step shows that the
    // button then does nothing.
    Player().PKCountAdsAdd = 1;
    Tap("UIBattleTips/BG/txtRemain/btnAddRemain");
    EXPECT_EQ(TextOf("UIMoreBattles/bg/Btn/btnGold/txtCount"), "100 (9/10)");
    Tap("UIMoreBattles/bg/Btn/btnAD");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(TextOf("UIBattleTips/BG/txtRemain"), "Remain:2/5");

    Tap("UIBattleTips/BG/txtRemain/btnAddRemain");
    Tap("UIMoreBattles/bg/Btn/btnAD");
    EXPECT_FALSE(Shown("SdkOverlay")) << "the day's ads are used up";
}

}  // namespace
}  // namespace tilewyrm
