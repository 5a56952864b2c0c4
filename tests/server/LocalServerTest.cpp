/*
 * Runs the network client against the embedded server and checks accounts, saves, leaderboards,
 * orders, logs and published content. A request is queued with Note() as its callback, Outcome()
 * waits for the result as "ok" or "error" with a number, and the answer is then in reply. The
 * client's userdata holds the login state that later requests use, so tests swap or alter it to
 * act as another device or player. Server data lives below the test's data folder and outlasts
 * Restart.
 */
#include <SQLiteCpp/Database.h>

#include "NetworkFixture.h"
#include "app/GameServer.h"
#include "engine/codec/Digest.h"
#include "engine/core/Files.h"
#include "framework/record/NetWorkPlayData.h"
#include "server/host/OrbFW.h"

namespace tilewyrm::OrbenoFW {
namespace {

/// The client against the embedded server, over real sockets.
class LocalServerTest : public NetworkFixture {
protected:
    // Connects before any test body runs, so each test starts with a fresh server database.
    LocalServerTest() { ConnectGameServer(); }

    /// Logs in, registering if need be, and gives the login state so that a test can act as this device again.
    Network::UserData Enter(const std::string& guest, const std::string& server = "s6") {
        // Clears what the previous player left, so nothing of that login carries over.
        Net().userdata = {};
        Net().Register(guest, guest, {});
        Net().Login(guest, guest, {});
        Net().GetServerList({});
        Net().GetServerTime({});
        Frames(1);
        Net().Login_Server(server, Note());
        EXPECT_EQ(Outcome(), "ok");
        return Net().userdata;
    }

    std::string Save(int level, const std::string& name = "") {
        Net().SaveData(NetWorkPlayData{.user_name = name, .user_Level = level}, Note());
        return Outcome();
    }

    /// 0 when the server holds no copy, -1 on failure.
    int LoadLevel() {
        int level = -1;
        Net().LoadData<NetWorkPlayData>([&](bool ok, const Json&, const auto& copy) {
            // A failed request leaves level at -1, which tells it from the 0 of an empty slot.
            if (ok) level = copy ? copy->user_Level : 0;
        });
        Frames(1);
        return level;
    }

    // Leaves the scoring player logged in, so a board read afterwards gives that player's rank.
    // Entering first also fetches the server's time, from which week_end is taken.
    void Score(const std::string& name, int64_t score) {
        Enter("guest of " + name);
        Net().UploadPM(PMType::pk, score, Net().week_end, name, "[3,1,10,1,1]", Note());
        EXPECT_EQ(Outcome(), "ok");
    }

    /// The awaited board as "name score, ... / own rank".
    std::string Board() {
        if (Outcome() != "ok") return "failed";
        std::string text;
        for (const Json& entry : reply.at("list")) {
            text += entry.at("pm_ext1").get<std::string>() + " " + entry.at("pm_ceng").dump() + ", ";
        }
        return text + "/ " + reply.at("data").at("pm_paiming").dump();
    }

    // The code inside an answered request; 0 means that the request itself failed.
    int Code() { return Outcome() == "ok" ? reply.at("code").get<int>() : 0; }
};

TEST_F(LocalServerTest, AccountsNeedTheirPasswordAndNicknamesAreUnique) {
    Net().Login("ann", "pw", Note());
    EXPECT_EQ(Code(), -1);
    // An empty password is refused, the first real one creates the account, and another one for
    // the same name is turned away.
    for (const auto& [password, code] : {std::pair{"", -1}, {"pw", 1}, {"other", -2}}) {
        Net().Register("ann", password, Note());
        EXPECT_EQ(Code(), code);
    }
    for (const auto& [password, code] : {std::pair{"other", -1}, {"pw", 1}}) {
        Net().Login("ann", password, Note());
        EXPECT_EQ(Code(), code);
    }

    EXPECT_THAT(Enter("bob").nickname, testing::MatchesRegex("Player[0-9]{6}"));
    // Holds quotes, SQL and a non-ASCII letter, and must come back exactly as sent.
    const std::string nickname = "龙'); DROP TABLE players; --";
    // Setting one's own nickname again is fine; only another player is refused it.
    for (const auto& [guest, outcome] : {std::pair{"bob", "ok"}, {"bob", "ok"}, {"cat", "error -9"}}) {
        Enter(guest);
        Net().SetNickname(nickname, Note());
        EXPECT_EQ(Outcome(), outcome);
    }
    EXPECT_EQ(Enter("bob").nickname, nickname);
    EXPECT_EQ(Net().server_list.size(), 6u);
    // The test clock stands at noon, and the week ends four days after the current day.
    EXPECT_EQ(Net().day_end, kTestClock + 12 * 3600);
    EXPECT_EQ(Net().week_end, Net().day_end + 4 * 86400);
}

TEST_F(LocalServerTest, ASaveSentJustBeforeQuittingSurvivesAndNoSecretIsStored) {
    Enter("guest-0123456789");
    EXPECT_EQ(LoadLevel(), 0);
    std::string incompressible;
    while (incompressible.size() < 60000) incompressible += Digest::Sha256(incompressible);
    EXPECT_EQ(Save(6, incompressible), "ok");
    // No frame runs between this and Restart, so the save is still on its way when the game quits.
    Net().SaveData(NetWorkPlayData{.user_Level = 7}, {});
    const Network::UserData before = Net().userdata;
    Restart();

    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
        const std::string bytes = ReadFile(file).value_or("");
        // Searches every file in the data folder, the server's database included.
        for (const auto& secret : {before.pwd, before.secret, before.savepwd}) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
        }
    }
    ConnectGameServer();
    EXPECT_EQ(Enter("guest-0123456789").uid, before.uid);
    EXPECT_EQ(LoadLevel(), 7);
    // Saves belong to one game server: the same account finds an empty slot on "s5".
    Enter("guest-0123456789", "s5");
    EXPECT_EQ(LoadLevel(), 0);
}

TEST_F(LocalServerTest, OnlyTheNewestSaveOfTheDeviceThatLoadedLastCounts) {
    const std::string strangersSecret = Enter("stranger").secret;
    Enter("ann");
    // A save is refused until this login has loaded once.
    EXPECT_EQ(Save(1), "error -2");
    LoadLevel();
    EXPECT_EQ(Save(5), "ok");
    // Saves with an older version are answered with "ok" but dropped: the level read below is
    // still 5, not 4.
    for (const int stale : {0, 1}) {
        Net().userdata.savever = stale;
        EXPECT_EQ(Save(4), "ok");
    }
    const Network::UserData firstDevice = Net().userdata;

    Enter("ann");
    EXPECT_EQ(LoadLevel(), 5);
    // Puts the first device back in place while keeping the second one's state for later.
    const Network::UserData secondDevice = std::exchange(Net().userdata, firstDevice);
    // The second device has loaded since, so the first one's saves no longer count.
    EXPECT_EQ(Save(6), "error -2");

    Net().userdata = secondDevice;
    // The right player with another player's secret: neither saving nor loading may work.
    Net().userdata.secret = strangersSecret;
    EXPECT_EQ(Save(7), "error -2");
    EXPECT_EQ(LoadLevel(), -1);
    Net().userdata = secondDevice;
    EXPECT_EQ(LoadLevel(), 5);
}

TEST_F(LocalServerTest, BoardsKeepEachWeeksBestScores) {
    Score("ann", 30);
    Score("x|&&|y", 50);
    Score("cat", 30);
    Score("ann", 10);
    Net().GetPM(PMType::pk, "", "", Note());
    // Ann's later 10 does not replace her 30, and she reached 30 before cat. The own rank is hers,
    // as she scored last.
    EXPECT_EQ(Board(), "x|&&|y 50, ann 30, cat 30, / 2");
    // Pages count from 0: page 1 of size 2 holds only the third entry, while the sum still covers
    // all three.
    Net().GetPM(PMType::pk, Net().userdata.country, "", Note(), true, 1, 2);
    EXPECT_EQ(Board(), "cat 30, / 2");
    EXPECT_EQ(reply["sum"], 3);
    Net().GetPM(PMType::pk, "NZ", "", Note());
    EXPECT_EQ(Board(), "/ 0");
    Net().GetPM(PMType::level, "", "", Note());
    EXPECT_EQ(Board(), "/ 0");

    // Moves into the next week, where the boards start empty and last week's can only be read
    // through GetPMHist.
    engine->Step(7 * 86400);
    Score("cat", 35);
    Net().GetPM(PMType::pk, "", "", Note());
    EXPECT_EQ(Board(), "cat 35, / 1");
    Net().UploadPM(PMType::pk, 99, Net().week_end_last, "late", "", Note());
    EXPECT_EQ(Outcome(), "error -6");
    Net().GetPMHist(PMType::pk, Net().week_end_last, "", "", Note());
    // Last week's board is unchanged by cat's 35, and the rank is now cat's.
    EXPECT_EQ(Board(), "x|&&|y 50, ann 30, cat 30, / 3");

    Net().userdata.uid = "s6999";
    Net().UploadPM(PMType::pk, 1, Net().week_end, Note());
    EXPECT_EQ(Outcome(), "error -6");
}

TEST_F(LocalServerTest, MatchmakingOffersOthersWithTheNearestLast) {
    Score("me", 20);
    Net().GetMatch(PMType::pk, 20, "", "", Note());
    // The only score is the player's own, and that is not offered as an opponent.
    EXPECT_EQ(Board(), "/ 1");

    // The distance from 20 to this value does not fit in 64 bits, so a plain subtraction would
    // overflow.
    Score("far", std::numeric_limits<int64_t>::min());
    Score("near", 90);
    Score("low", 5);
    engine->Step(7 * 86400);
    Score("near", 22);
    Enter("guest of me");
    Net().GetMatch(PMType::pk, 20, "", "", Note(), 2);
    // The limit of 2 leaves out "far". The distances are 15 for low and 2 for near, whose 22 of
    // this week counts instead of 90. The player has no score this week, hence rank 0.
    EXPECT_EQ(Board(), "low 5, near 22, / 0");
}

TEST_F(LocalServerTest, AnOrderNumberBelongsToOneOrder) {
    // Sending the same order twice is harmless for its buyer, but another buyer cannot take the
    // number.
    for (const auto& [buyer, outcome] : {std::pair{"ann", "ok"}, {"ann", "ok"}, {"bob", "error -2"}}) {
        Net().NewPayOrder({.username = buyer, .order = "42"}, Note());
        EXPECT_EQ(Outcome(), outcome);
    }
}

TEST_F(LocalServerTest, KeepsTheShippedErrorsWithoutTheirSecrets) {
    const Network::UserData player = Enter("guest-5678");
    // Contains the guest name and the secret, which must both appear as asterisks in the stored
    // text.
    Network::GetOrbFW().HandleMessage("no copy for guest-5678 under " + player.secret, "", LogType::Error);
    Frames(1);

    SQLite::Database database((data.Path() / "server/server.db").string());
    // Rows are joined with "|", so its absence shows that there is exactly one.
    const std::string logs = database.execAndGet("SELECT group_concat(text, '|') FROM logs").getString();
    EXPECT_THAT(logs, testing::EndsWith("\n\nError: no copy for *** under ***\nstack trace: "));
    EXPECT_EQ(logs.find('|'), std::string::npos) << "one error, shipped once";
}

TEST_F(LocalServerTest, PublishesWhatItsContentFolderHolds) {
    const std::string uid = Enter("ann").uid;
    data.Write(
        "server/content/mail.json",
        Json::array({{{"time", 1}, {"to", "all"}}, {{"time", 2}, {"to", "s69"}}, {{"time", 3}, {"to", uid}}}).dump());
    // Only mail newer than time 1 is asked for, and the one to "s69" is not for this player, which
    // leaves the third.
    Net().GetMail(1, Note());
    ASSERT_EQ(Code(), 1);
    EXPECT_EQ(reply["list"], Json::array({{{"time", 3}, {"to", uid}}}));

    Net().GetNotice(0, Note());
    EXPECT_EQ(Code(), 1);
    Net().GetLevelConfig(Note());
    EXPECT_EQ(Code(), 1);
    Net().GetHuodong(0, Note());
    EXPECT_EQ(Code(), 1);
    // Nothing is newer than the current time, so the answer has code -1 and an explanation.
    Net().GetHuodong(kTestClock, Note());
    EXPECT_EQ(Code(), -1);
    EXPECT_EQ(reply["info"], "没有新的活动数据");

    int versions = 0;
    // Not awaited here: the answer arrives during the requests below and is checked after them.
    Net().CheckVersion(1, [&](bool, int result) { versions = result; });
    // Plus, equals and percent signs must survive the way to the client unchanged.
    data.Write("server/content/configs/sums.json", R"({"updtime": 5, "data": "1+1 = 200%"})");
    for (const char* source : {"fresh", "cached"}) {
        Net().GetExcel("sums", Note());
        ASSERT_EQ(Code(), 1) << source;
        EXPECT_EQ(reply["data"], "1+1 = 200%");
    }
    EXPECT_EQ(versions, 1);
    // A name that leads out of the configs folder gets the code for nothing found.
    Net().GetExcel("../gifts", Note());
    EXPECT_EQ(Code(), -1);
}

TEST_F(LocalServerTest, AGiftCodeWorksOncePerPlayer) {
    const auto redeem = [&](const std::string& code) {
        Advance(1);
        Net().LibaoCard(code, Note());
        return Outcome();
    };
    const std::string annsUid = Enter("ann").uid;
    Enter("bob");
    // An unknown code and a used one give different errors.
    EXPECT_EQ(redeem("NOPE"), "error -8");
    EXPECT_EQ(redeem("WELCOME"), "ok");
    EXPECT_EQ(redeem("WELCOME"), "error -7");
    // Bob's login with Ann's uid: refused, and it must not use up her turn, as her own attempt
    // below shows.
    Net().userdata.uid = annsUid;
    EXPECT_EQ(redeem("WELCOME"), "error -7");
    Enter("ann");
    EXPECT_EQ(redeem("WELCOME"), "ok");
}

/// The embedded server's threads against a game that keeps running its frames and its clock.
class LocalServerThreads : public NetworkFixture {
protected:
    LocalServerThreads() {
        // Comes before connecting, so the server's threads run freely from the start.
        LeaveLockstep();
        ConnectGameServer();
    }
};

TEST_F(LocalServerThreads, ManyRequestsAtOnceAreEachAnsweredOnce) {
    constexpr int kGuests = 12;
    for (int guest = 0; guest < kGuests; ++guest) {
        Net().Register("guest " + std::to_string(guest), "pw", Note());
        Net().GetServerTime(Note());
    }
    // Every guest sends two requests, so 24 answers are due; they may come in any order.
    ASSERT_TRUE(FramesUntil([&] { return answers.size() >= 2 * kGuests; }));
    // Gives a duplicate answer time to arrive before the exact count is checked.
    Frames(10);
    ASSERT_EQ(answers.size(), 2 * kGuests);
    for (const Answer& answer : answers) {
        EXPECT_TRUE(answer.ok && answer.reply.at("code") == 1) << answer.reply;
    }
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
