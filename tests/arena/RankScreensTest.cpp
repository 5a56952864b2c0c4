/*
 * Checks the ranking page and the weekly reward on screen. RankScreensTest reads the visible rows
 * back as text and feeds the page made-up boards through a ScriptedServer. SharedServerTest
 * instead runs a real local backend, on which several players take turns, each with a data folder
 * of their own but one common clock, so that battles and levels of one show up for the next.
 */
#include <atomic>

#include "engine/core/Files.h"
#include "framework/manager/GameManager.h"
#include "framework/util/Durations.h"
#include "standin/backend/LocalServer.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

const std::string kRows = "UIRank/BG/Scroll View/Viewport/trsItemRankGroup";
const std::string kOwnRank = "UIRank/BG/trsCurSelfRank/txtCurSelfRank";
const std::string kLevelTab = "UIRank/BG/toggleGroup/toggleLevel";
const std::string kArenaTab = "UIRank/BG/toggleGroup/togglePk";

class RankScreensTest : public GameTest {
protected:
    static std::string InRow(int rank, const std::string& path) {
        // The quotes keep the space in "Scroll View" from splitting the path when it is part of a
        // command.
        return fmt::format("\"{}/{}/BgPkRankInfo/{}\"", kRows, rank, path);
    }

    /// Each row that is shown as "name score", with a star on the player's own.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Rows are filled from rank 1 without gaps, so the first one that is hidden ends the list.
        // Each row has a part for either board, and the visible one decides where name and score
        // are read.
        for (int rank = 1; Shown(InRow(rank, ".")); ++rank) {
            const bool isLevel = Shown(InRow(rank, "goLvRank"));
            rows.push_back(TextOf(InRow(rank, isLevel ? "goLvRank/txtLvName" : "goPkRank/txtName")) + " " +
                           TextOf(InRow(rank, isLevel ? "goLvRank/txtLv" : "goPkRank/txtIntegral")) +
                           (Shown(InRow(rank, "imgSelf")) ? "*" : ""));
        }
        return rows;
    }

    /// A board of this many players, the asker not among them. Most of their avatars do not exist.
    static std::string Board(int players) {
        Json list = Json::array();
        for (int i = 1; i <= players; ++i) {
            // Scores fall from players - 1 to 0, so two players read "p 1" and "p 0". The ids
            // start at 1 and never match the asker's 0.
            list.push_back({{"pm_sid", i}, {"pm_ext1", "p"}, {"pm_ceng", players - i}, {"pm_icon", i - 3}});
        }
        return JsonText({{"code", 1}, {"list", list}, {"data", {{"pm_sid", 0}, {"pm_paiming", 0}}}});
    }
};

TEST_F(RankScreensTest, RowsAreReusedAndAGiftTellsWhatItsRankEarns) {
    StartAtLevel(4);
    ScriptedServer server;
    server.Reply(Board(60));
    OpenTab("Rank");
    Tap(kArenaTab);
    EXPECT_EQ(Rows().size(), 60u);
    EXPECT_EQ(TextOf(kOwnRank), "-");

    Tap(InRow(50, "goPkRank/btnAward"));
    Wait(0.5);
    // Rank 50 lies in the bracket from 31 to 100.
    EXPECT_EQ(TextOf("UIRankRewaedTips/trsTarget/trsRewardGroup/hint/txtCount"), "X2");
    EXPECT_EQ(TextOf("UIRankRewaedTips/trsTarget/trsRewardGroup/hours/txtCount"), "X0.5");
    Tap("UIRankRewaedTips/mask");
    EXPECT_FALSE(Shown("UIRankRewaedTips"));

    server.Reply(Board(2));
    Tap(kLevelTab);
    EXPECT_THAT(Rows(), ElementsAre("p 1", "p 0"));
    // A shorter board hides the rows it does not need and keeps them: 60 rows and the template
    // make 61.
    EXPECT_EQ(Do("node \"" + kRows + "\"")["children"].size(), 61u) << "the template and the longest board's rows";
}

TEST_F(RankScreensTest, ANameThatShowsNothingIsShownAsTheDefaultOne) {
    StartAtLevel(4);
    ScriptedServer server;
    Json list = Json::array();
    // The first three names consist of direction marks and blanks, which leave nothing to see. The
    // falling scores tell the rows apart once they share the default name.
    for (const char* name : {"\u200E\u200F", "   ", "\u2066\u3000\u2069", "two\nlines", "Wyrm"}) {
        list.push_back({{"pm_sid", list.size() + 1}, {"pm_ext1", name}, {"pm_ceng", 9 - list.size()}});
    }
    server.Reply(JsonText({{"code", 1}, {"list", list}, {"data", {{"pm_sid", 0}, {"pm_paiming", 0}}}}));
    OpenTab("Rank");
    Tap(kArenaTab);
    EXPECT_THAT(Rows(), ElementsAre("Player 9", "Player 8", "Player 7", "two lines 6", "Wyrm 5"));
}

TEST_F(RankScreensTest, ALateReplyForTheOtherBoardIsDropped) {
    StartAtLevel(4);
    ScriptedServer server;
    OpenTab("Rank");  // This request fails, and is sent again after eight seconds.
    server.Reply(Board(1));
    Tap(kArenaTab);
    server.Reply(Board(3));
    server.TakeRequests();
    // Nine seconds cover the repeat after eight. It asks for the board that was opened first and
    // is given three players, yet the arena's single row has to stay.
    Wait(9);
    EXPECT_EQ(server.TakeRequests().at(0).query.at("pmtype"), "7999");
    EXPECT_THAT(Rows(), ElementsAre("p 0"));
}

/// Players who take turns at one server.
class SharedServerTest : public RankScreensTest {
protected:
    SharedServerTest() { options.server = server.Address(); }
    // The game has to quit here, while the server it talks to still exists: members are destroyed
    // only after this body.
    ~SharedServerTest() override { Quit(); }

    void PlayAs(const std::string& name) {
        // The old game ends before the folder changes. Coming back under the same name finds the
        // same folder again, and with it that player's progress.
        Quit();
        options.dataFolder = data.Path() / name;
        options.clock = now;
        StartAtLevel(4);
        Player().name = name;
    }

    /// Fights one match and takes its single reward; gives the opponent's name and combat power.
    std::string Battle(const std::string& result) {
        Do("open UIMatching");
        WaitFor("UIMatching/BG/imgVS");
        const std::string card = "UIMatching/BG/ItemMatchDragonEnemy/";
        // The card is read now because it is gone once the battle has its result.
        const std::string opponent = TextOf(card + "txtName") + " " + TextOf(card + "bgLevel/txtLevel");
        WaitFor(result, 14);
        Wait(0.4);
        Tap(result + "/BG/txtNoThanks");
        Tap("SdkOverlay/btnOk");
        return opponent;
    }

    void WinLevel(int level) {
        Player().curLevel = level;
        Player().isAppReviewed = true;
        Tap("UILevelEntry/BG/Bottom/btnStart");
        LevelPlayer::Win(*driver);
        Wait(5);
    }

    backend::BackendOptions ServerOptions() {
        auto backend = backend::BackendOptions::For(FindResourceFolder(), data.Path());
        backend.clock = [this] { return now.load(); };
        return backend;
    }

    // Declared before the server, whose clock callback reads it, so it is there first and outlives
    // the server. Being atomic, it can be moved on while the server runs.
    std::atomic<int64_t> now = kTestClock;
    backend::LocalServer server{ServerOptions()};
};

TEST_F(SharedServerTest, TwoPlayersMeetAndTheWeeksWinnerIsPaidOnce) {
    PlayAs("Ann");
    Player().AttributesNums = {30, 10, 50, 1, 1};
    Battle("UIBattleVictory");
    WinLevel(4);

    PlayAs("Bob");
    // Bob is matched with Ann as she was stored: 30 + 10 + 50 + 1 + 1 = 92, too much for a new
    // dragon.
    EXPECT_EQ(Battle("UIBattleFailde"), "Ann 92");
    WinLevel(6);

    PlayAs("Bob");
    OpenTab("Rank");
    EXPECT_THAT(Rows(), ElementsAre("Bob 6*", "Ann 4"));
    Tap(kArenaTab);
    EXPECT_THAT(Rows(), ElementsAre("Ann 20", "Bob 5*"));
    EXPECT_EQ(TextOf(kOwnRank), "2");
    EXPECT_EQ(TextOf("UIRank/BG/trsCD/txtCd"), "4d11h");

    PlayAs("Ann");
    OpenTab("Rank");
    EXPECT_THAT(Rows(), ElementsAre("Bob 6", "Ann 4*"));

    Quit();
    // A week later the ranking is closed. The clock moves while no game runs, since PlayAs hands
    // the new time to the next one.
    now += 7 * kDay;
    PlayAs("Ann");
    // These commands follow each other without a wait: the reward is closed, opened again and
    // claimed while its window is still moving.
    Do("tap UILastReward/bg/Btn/btnClose");
    Do("tap UIReceiveRewards");
    Do("tap UILastReward/bg/Btn/btnClaim");  // It is still closing.
    const auto expectPaidOnce = [] {
        const PlayerData& ann = Player();
        EXPECT_EQ(ann.coin, 40 + 20 + 1000);
        EXPECT_THAT((std::array{ann.backPropCount, ann.tipsPropCount, ann.refshPropCount}), testing::Each(1 + 12));
        EXPECT_NEAR(ann.freeTime, 6 * kHour, 30);
        EXPECT_EQ(GameManager::instance().user_NetWorkPlayData->IsRewardRankPk, 0);
    };
    expectPaidOnce();

    // Starting again shows that the claim was saved: no window appears, and every amount is
    // unchanged.
    PlayAs("Ann");
    EXPECT_FALSE(Shown("UILastReward"));
    expectPaidOnce();
}

}  // namespace
}  // namespace tilewyrm
