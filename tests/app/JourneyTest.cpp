/*
 * Plays a new player's first week in each language, from the tutorial through levels, fights,
 * shop, boards and settings, then restarts the game at the same moment, a day later and six days
 * after that. Each step of the fixture begins on the screen and with the record that the step
 * before it left, so their order in the test matters. Click checks the texts on the stage before
 * each of its taps, while the record is read to check the outcome.
 */
#include "LanguagesTest.h"
#include "engine/scene/Scene.h"
#include "framework/util/Durations.h"
#include "support/LevelPlayer.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::string kEntry = "UILevelEntry/BG/Bottom/";
const std::string kTabs = "UIMain/bgNavigation/Navigationbox/";
const std::string kCare = "UIDragon/BG/Bottom/TrsBtnGroup/";
const std::string kContinue = "UIWinAndBox/Empty/btnContinue";
const std::string kHome = "UIWinAndBox/Empty/btnHome";
const std::string kAccept = "SdkOverlay/btnOk";

// "Scroll View" holds a space, so the path is quoted to stay one argument in a driver command.
std::string InShop(const std::string& path) {
    return fmt::format("\"UIShop/BG/Scroll View/Viewport/Content/{}\"", path);
}

std::string InFirstRow(const std::string& path) {
    return fmt::format("\"UIRank/BG/Scroll View/Viewport/trsItemRankGroup/1/BgPkRankInfo/{}\"", path);
}

/// A new player's first week, by taps alone: the record is read here but never written.
class Journey : public LanguagesTest {
protected:
    /// Waits until something can be tapped, reads all that is on the stage, and taps it.
    void Click(const std::string& path) {
        WaitFor(path, 30);
        Wait(0.5);
        // Read before the tap, which may replace the screen.
        ExpectReadable(Scene::Instance().Root());
        Tap(path);
    }

    void FinishTutorial() {
        Click(kEntry + "btnFeed");
        Click(kEntry + "btnFight");
        Click("UIBattleVictory/BG/btnOK");
        EXPECT_TRUE(Player().isFinishGuide);

        Click(kTabs + "toggleShop/btnLockShop");
        EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry", "FontText")) << "only a toast";
    }

    // Expects the player to stand at `level` already. Odd levels end at the early return; after
    // even ones, such as 2, 4 and 6, a chest waits to be tapped open.
    void Win(int level) {
        ASSERT_EQ(Player().curLevel, level);
        LevelPlayer::Win(*driver);
        if (level % 2 == 1) return;
        WaitFor("UIWinAndBox/imgReward");
        Wait(0.5);
        Click("UIWinAndBox/boxbg");
    }

    void PlayFirstTwoLevels() {
        Click(kEntry + "btnStart");
        Win(1);
        Click(kContinue);
        Win(2);
        Click(kHome);
        // One that the player already has, and three from the chest.
        EXPECT_EQ(Player().backPropCount, 1 + 3) << "the first chest";
    }

    void FeedAndFight() {
        // Kept from before feeding for the comparison below. The loop ends only because each
        // feeding uses up rations.
        const AttributeList hatchling = Player().AttributesNums;
        while (Player().rations > 0) Tap(kCare + "btnFeed");
        EXPECT_NE(Player().AttributesNums, hatchling);

        const int64_t points = Player().pkScore;
        Click(kCare + "btnFight");
        Click("UIBattleTips/BG/btnYes");
        Click("UIBattleVictory/BG/btnClaim");
        Click(kAccept);
        // The 20 points of the victory count three times once the claim is accepted in the
        // overlay.
        EXPECT_EQ(Player().pkScore, points + 3 * 20);
        // PKCount counts down: 4 are left here, and it stands at 5 again a day later.
        EXPECT_EQ(Player().PKCount, 4);
    }

    // Starts from the dragon's screen, so it switches back to the level tab first. From level 5
    // on, each Continue brings up an overlay that has to be accepted before the level can be
    // played.
    void PlayUpToLevelSeven() {
        Click(kTabs + "toggleLevel");
        Click(kEntry + "btnStart");
        Win(3);
        Click(kContinue);
        Win(4);
        EXPECT_GT(Player().freeTime, 0) << "the second chest";
        Click("UIRate/bg/trsStarsGroup/star5");
        Click("UIRate/bg/btnOK");
        Click(kAccept);
        for (const int level : {5, 6, 7}) {
            Click(kContinue);
            Click(kAccept);
            if (level == 7) LoseAndPlayOn();
            Win(level);
        }
        Click(kHome);
        Click(kAccept);
        EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    }

    // Playing on costs 40 coins and keeps the level going, so the Win(7) that follows still finds
    // curLevel at 7.
    void LoseAndPlayOn() {
        const int64_t coins = Player().coin;
        LevelPlayer::Lose(*driver);
        Click("UILose/bg/Bth/btnPlayOn");
        Wait(1);
        EXPECT_EQ(Player().coin, coins - 40);
    }

    void Shop() {
        const int64_t coins = Player().coin;
        Click("UIMain/Top/btnCoin");
        Click(InShop("trsShopItemGroup/ItemShop2"));
        Click(kAccept);
        Click("UIReceiveRewards");
        // The purchase is checked in the label on the main screen, not in the record, so a stale
        // label fails here.
        EXPECT_EQ(TextOf("UIMain/Top/btnCoin/txtcoin"), std::to_string(coins + 1200));
        Click(InShop("trsDailyTreasure/bgDailyFreeCoin/btnAdGetCoin"));
        Click(kAccept);
        // One of the three daily claims is used; a day later the count is back at 3.
        EXPECT_EQ(Player().dailyFreeCoinTimes, 2);
    }

    void ReadTheBoards() {
        Click(kTabs + "toggleRank");
        // The board shows the last level won, 7, while the record's curLevel is already 8.
        EXPECT_EQ(TextOf(InFirstRow("goLvRank/txtLv")), "7");
        Click("UIRank/BG/toggleGroup/togglePk");
        EXPECT_EQ(TextOf(InFirstRow("goPkRank/txtIntegral")), std::to_string(Player().pkScore));
        Click(InFirstRow("goPkRank/btnAward"));
        Click("UIRankRewaedTips/mask");
        Click(kTabs + "toggleLevel");
    }

    void ChangeSettings() {
        Click("UIMain/Top/btnSetting");
        Click("UIGameSetting/bg/toggleMusic");
        Click("UIGameSetting/bg/btnChangeName");
        Do("type UIAvatar/BG/inputName Ember");
        Click("UIAvatar/BG/trsIconGrid/icon5");
        Click("UIAvatar/BG/btnOk");
        Click("UIGameSetting/bg/btnClose");
        EXPECT_EQ(std::tuple(Player().name, Player().icon, Player().music), std::tuple("Ember", 5, false));
    }

    // The clock moves while the game is closed, so the next start finds the time gone by. Absences
    // add up: kDay and then 6 * kDay make a full week.
    void ComeBackAfter(int64_t seconds) {
        Quit();
        options.clock += seconds;
        Start();
    }

    /// The record but for its clocks.
    Json Progress() {
        Json record = Do("record")["record"];
        // These go on with time, so they could differ after a restart even when nothing was lost.
        for (const char* field : {"RemberCurMil", "freeTime", "RemainingTime", "endRemainingTime"}) record.erase(field);
        return record;
    }
};

TEST_P(Journey, FromTheTutorialToTheFirstWeeklyPrize) {
    Start();
    FinishTutorial();
    PlayFirstTwoLevels();
    FeedAndFight();
    PlayUpToLevelSeven();
    Shop();
    ReadTheBoards();
    ChangeSettings();

    const Json progress = Progress();
    ComeBackAfter(0);
    // An empty patch means that the restart changed nothing; otherwise the failure lists the
    // fields that differ.
    EXPECT_EQ(Json::diff(progress, Progress()), Json::array());

    ComeBackAfter(kDay);
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry"));
    // A day restores the fights and the free coins, and the unlimited time from the second chest
    // has run out.
    EXPECT_EQ(std::tuple(Player().PKCount, Player().dailyFreeCoinTimes, Player().physical), std::tuple(5, 3, 5));
    EXPECT_EQ(Player().freeTime, 0);

    // Read after the one-day return, so the difference below holds the weekly prize alone.
    const int64_t coins = Player().coin;
    ComeBackAfter(6 * kDay);
    Click("UILastReward/bg/Btn/btnClaim");
    Click("UIReceiveRewards");
    EXPECT_EQ(Player().coin, coins + 1000) << "first place";

    Click(kEntry + "btnStart");
    // Level 7 was the last one won, so the start button must enter level 8 even after the week
    // away.
    EXPECT_THAT(SdkCalls(), Contains("Event LEVEL 8 ENTER"));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Journey, LanguagesTest::Locales());

}  // namespace
}  // namespace tilewyrm
