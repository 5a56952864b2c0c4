/*
 * Drives the game manager's login chain against the fixture's server and checks the requests in
 * order, the save file and the cloud copy. The chain runs login, reg for an unknown account, list,
 * enter, load and time, with a save when the server has no copy or an older one. Many tests log in
 * once to create the account, change the record or the server's copy, and start again. Requests
 * gives what was sent since it was last asked or since the last launch.
 */
#include "GameManagerFixture.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/manager/TimeManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/Durations.h"
#include "standin/sdk/GuestId.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using LoginChainTest = GameManagerFixture;

TEST_F(LoginChainTest, ANewPlayerRegistersAndGetsAFreshCloudCopy) {
    // Written before the start, which reads it; the channel expected below is this name in lower
    // case without its spaces.
    data.Write("settings/standin.json", R"({"network": "Some Ad Net", "organic": false})");
    LogIn();
    // The first login finds no account, so reg is followed by a second login. With no copy to
    // load, the first upload waits until the server's time is known.
    EXPECT_THAT(Requests(), ElementsAre("login", "reg", "login", "list", "enter", "load", "time", "save", "time"));
    EXPECT_EQ(sdkCalls->Take(), Json::parse(R"([["Event", "CUSTOM", "Newbee_1_OpenGame", "1"],
        ["Event", "CUSTOM", "AutoLanguage", "en-US"], ["GetInitState"], ["CreateBanner", 320, 50, false, 10, 0],
        ["GuestLogin"]])"));
    EXPECT_EQ(GetSDKinfo::instance().chanel, "someadnet");
    EXPECT_TRUE(Scene::Instance().Find("GameManager")->Get<TimeManager>());

    EXPECT_THAT(Player().name, testing::MatchesRegex("[0-9]+"));
    EXPECT_THAT(Player().uid, testing::StartsWith("s6"));
    EXPECT_EQ(Player().SendScoreCount, 0) << "the first day has no daily reset";
    // Apart from the name and the end of the week, a first copy holds nothing but defaults.
    EXPECT_EQ(CopyOnServer(), (NetWorkPlayData{.user_name = Player().name, .user_WeekEndTime = Net().week_end}));
}

TEST_F(LoginChainTest, NoCredentialReachesTheLog) {
    LogIn();
    for (const std::string& secret : {LoadOrCreateGuestId(data.Path()), Net().token, Net().userdata.secret}) {
        // An unset secret would make the search below prove nothing.
        ASSERT_NE(secret, "");
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(LoginChainTest, AReturningPlayerKeepsEverythingButTheLanguage) {
    LogIn();
    // The name is set on the account as well as in the record, because a login can take it from
    // the account.
    Net().SetNickname("Alice", {});
    Player().name = "Alice";
    Player().curLevel = 7;
    Player().music = false;
    Save();
    // Taken before the locale changes, so that just the two fields set below may differ after the
    // next login.
    PlayerData expected = Player();

    locale = "zh-Hant-TW";
    LogIn();
    // A known account skips reg, and a matching copy needs no save.
    EXPECT_THAT(Requests(), ElementsAre("login", "list", "enter", "load", "time"));
    EXPECT_THAT(sdkCalls->Take().dump(), Not(HasSubstr("Newbee_1_OpenGame")));
    expected.curLanguage = 1;
    expected.RemberCurMil = Player().RemberCurMil;
    EXPECT_EQ(Player(), expected);
}

TEST_F(LoginChainTest, ProgressMadeOfflineIsUploadedUnderTheChosenName) {
    LogIn();
    Net().SetNickname("Alice", {});
    // The frame lets the request finish before the game is started again.
    Frames(1);
    Player().name = "Alice";
    Player().curLevel = 2;
    // The server's copy stays at level 1, so the next login finds the local record ahead and
    // uploads it.
    SaveLocally();

    LogIn();
    const NetWorkPlayData copy = CopyOnServer();
    EXPECT_EQ(copy.user_Level, 2);
    EXPECT_EQ(copy.user_name, "Alice");
}

TEST_F(LoginChainTest, ANicknameOfManyDigitsIsCutToTheNamesBound) {
    // Past the bound, and within what the server stores.
    const std::string digits(kMostNameBytes + 100, '7');
    LogIn();
    // A login drops the leading Player and cuts the digits that remain to the bound.
    Net().SetNickname("Player" + digits, {});
    Frames(1);
    // Being ahead of the cloud makes the login upload, which carries the shortened name to the
    // server. A longer one would make the copy unreadable, as the test of impossible copies shows.
    Player().curLevel = 2;
    SaveLocally();

    LogIn();
    EXPECT_EQ(Player().name, digits.substr(0, kMostNameBytes));
    EXPECT_EQ(CopyOnServer().user_name, Player().name) << "an upload that every device reads back";
}

TEST_F(LoginChainTest, ALostSaveComesBackFromTheCloud) {
    LogIn();
    Player().AttributesNums = {9, 8, 7, 6, 5};
    Save();
    // Both files have to go, so that the cloud is the one place left to get the values from.
    for (const char* file : {"Data.txt", "Databak.txt"}) remove(data.Path() / file);

    Launch();
    Advance(1);
    EXPECT_THAT(Player().AttributesNums, ElementsAre(9, 8, 7, 6, 5));
}

TEST_F(LoginChainTest, ACloudCopyThatWinsIsWrittenAtOnce) {
    LogIn();
    Net().SaveData(NetWorkPlayData{.user_Level = 6, .Coin = 500, .AttributesNums = {9, 8, 7, 6, 5}}, {});
    Frames(1);
    // At equal levels the server's copy is the one taken, so its coins and attributes replace the
    // local ones.
    Player().curLevel = 6;
    SaveLocally();

    LogIn();
    // Decoding the file, and not asking Player, shows that the login itself wrote the copy.
    const PlayerData saved = DecodeSave(ReadFile(data.Path() / "Data.txt").value()).value();
    EXPECT_EQ(saved.coin, 500);
    EXPECT_THAT(saved.AttributesNums, ElementsAre(9, 8, 7, 6, 5));
    EXPECT_THAT(Requests(), Not(testing::Contains("save"))) << "nothing to tell the server";
}

TEST_F(LoginChainTest, ANewDayRenewsTheAllowancesAlsoWhenTheServerHasNoCopy) {
    for (const bool copyOnServer : {true, false}) {
        SCOPED_TRACE(copyOnServer);
        LogIn();
        Player().dailyFreeCoinTimes = Player().lookAdsToPhysical = Player().limitTipsAds = Player().PKCount = 0;
        Save();
        // A new account, as when the server has lost the player's.
        if (!copyOnServer) remove(data.Path() / "guest-id");

        // The clock moves on by a day, so the day kept in the record is no longer the current one.
        LogIn(kDay);
        EXPECT_EQ(Player().dailyFreeCoinTimes, 3);
        EXPECT_EQ(Player().lookAdsToPhysical, 5);
        EXPECT_EQ(Player().limitTipsAds, 3);
        EXPECT_EQ(Player().PKCount, 5);
        EXPECT_EQ(Player().RemberCurDay, DayNumber(Player().RemberCurMil));

        // Once: what is used later that day stays used.
        Player().dailyFreeCoinTimes = 1;
        Save();
        // The day is now the same as the one kept, so the single try left must not be filled up to
        // three again.
        LogIn();
        EXPECT_EQ(Player().dailyFreeCoinTimes, 1);
    }
}

TEST_F(LoginChainTest, AnAdRemovalBoughtBeforeTheFirstLoginReachesTheFirstCopy) {
    // Stands for play before any login: the start reads this file, and the new account has no copy
    // on the server.
    data.Write("Data.txt", EncodeSave({.curLevel = 9, .isVip = true}));
    LogIn();
    EXPECT_EQ(Player().curLevel, 9);
    EXPECT_TRUE(CopyOnServer().isVip);
}

TEST_F(LoginChainTest, EveryFailedStepIsTriedAgainAfterFiveSeconds) {
    // Each step breaks once; reg then also gets two replies with error codes, so it fails three
    // times.
    for (const char* step : {"login", "reg", "list", "enter", "load", "time", "save"}) script[step] = {kBroken};
    script["reg"].push_back(R"({"code": -1})");
    script["reg"].push_back(R"({"code": -2})");
    Launch();
    // The requests are looked at midway between two tries, so that a frame more or less cannot
    // move one into the next round.
    Advance(2.5);
    // Each row is what five seconds send. In list, enter the list succeeds at its second try and
    // enter, sent right after, fails. A failed load goes back to enter, hence enter, load, time.
    // The empty last row shows that nothing is left to repeat.
    const std::vector<std::vector<std::string>> rounds{{"login"},
                                                       {"login"},
                                                       {"reg"},
                                                       {"reg"},
                                                       {"reg"},
                                                       {"login"},
                                                       {"reg", "login", "list"},
                                                       {"list", "enter"},
                                                       {"enter", "load"},
                                                       {"enter", "load", "time"},
                                                       {"time", "save"},
                                                       {"save", "time"},
                                                       {}};
    for (const auto& expected : rounds) {
        std::vector<std::string> sent = Requests();
        // Log uploads are not steps of the chain.
        std::erase(sent, "log");
        EXPECT_EQ(sent, expected) << Time::Now();
        Advance(5);
    }
    EXPECT_TRUE(Manager().isStar);
    log.TakeErrors();
}

TEST_F(LoginChainTest, AFailedGuestLoginIsTriedAgain) {
    // The folder does not exist yet, so the guest login fails and no account can be asked for.
    config.dataFolder = data.Path() / "not yet";
    Launch();
    Advance(4);
    EXPECT_TRUE(log.Contains("游客登录失败"));
    // From here a later try can succeed within the same run, without another launch.
    create_directory(data.Path() / "not yet");
    Advance(8);
    EXPECT_TRUE(Manager().isStar);
    log.TakeErrors();
}

TEST_F(LoginChainTest, ARefusedLoginEndsTheChainAndSavesStayLocal) {
    // Unlike a broken reply, this code is an answer and is not tried again: thirty seconds would
    // have room for several tries.
    script["login"] = {R"({"code": 0})"};
    Launch();
    Advance(30);
    Player().coin = 5;
    Save();
    EXPECT_THAT(Requests(), ElementsAre("login"));
    EXPECT_EQ(DecodeSave(ReadFile(data.Path() / "Data.txt").value())->coin, 5);
}

TEST_F(LoginChainTest, ACloudCopyWithoutFiveAttributesIsNeitherLoadedNorOverwritten) {
    LogIn();
    // Level 9 is ahead of the local record, so this copy would win if its two attributes were
    // accepted.
    Net().SaveData(NetWorkPlayData{.user_Level = 9, .AttributesNums = {1, 2}}, {});
    Frames(1);

    Launch();
    // Six seconds leave room for one repeat, which is why enter and load appear twice.
    Advance(6);
    // No save may follow in the requests: an upload now would replace a copy that could not be
    // read.
    Save();
    EXPECT_THAT(Requests(), ElementsAre("login", "list", "enter", "load", "enter", "load"));
    EXPECT_EQ(Player().curLevel, 1);
}

TEST_F(LoginChainTest, ACloudCopyThatPlayCannotHaveMadeIsNeitherLoadedNorOverwritten) {
    LogIn();
    PlayerData& record = Player();
    // The values differ from a new record's, so a copy that got through, or a reset, would show in
    // the comparison.
    record.curLevel = 5;
    record.coin = 100;
    record.rations = 33;
    record.backPropCount = 4;
    record.AttributesNums = {9, 8, 7, 6, 5};
    record.FeedCount = 7;
    SaveLocally();
    const PlayerData local = record;

    // The level equals the local one, at which a sound copy is taken; only the fault put into each
    // copy can keep it out.
    Json sound = ToJson(NetWorkPlayData{.user_Level = 5, .isFinishGuide = true});
    const auto with = [&](const char* patch) {
        Json copy = sound;
        // The patch replaces the named fields and leaves the others sound, so each copy tests its
        // own fault.
        copy.merge_patch(Json::parse(patch));
        return copy;
    };
    Json lacking = sound;
    // A missing field is refused as well, and is not filled with a default.
    lacking.erase("rations");
    const Json copies[] = {
        with(R"({"Coin": 9223372036854775000, "pkScore": 9223372036854775000})"),
        with(R"({"AttributesNums": [9223372036854775807, 9223372036854775807, 10, 1, 1]})"),
        with(R"({"user_Level": 2147483647})"),
        with(R"({"Coin": -1})"),
        with(R"({"user_tipsPropCount": -3})"),
        // Unlimited lives for ever.
        with(R"({"freeTime": 3e38, "endfreeTime": 3e38})"),
        with(R"({"endRemainingTime": -1, "pkTimess": 9223372036854775807})"),
        with(R"({"IsRewardRankPk": -1})"),
        with(R"({"user_icon": 13})"),
        with(Json{{"user_name", std::string(kMostNameBytes + 1, 'A')}}.dump().c_str()),
        Json::parse(R"({"user_Level": 5, "isFinishGuide": true})"),
        lacking,
    };
    for (const Json& copy : copies) {
        SCOPED_TRACE(copy.dump());
        Net().SaveData(copy, {});
        Frames(1);
        Launch();
        Advance(6);
        Save();
        EXPECT_THAT(Requests(), ElementsAre("login", "list", "enter", "load", "enter", "load"));
        EXPECT_EQ(Player(), local);
        std::optional<Json> stored;
        // Read as plain JSON, the copy skips the checks that refuse it as a record. The reply
        // comes during the next frame, while stored is still alive.
        Net().LoadData<Json>([&](bool, const Json&, auto kept) { stored = std::move(kept); });
        Frames(1);
        EXPECT_EQ(stored, copy);
    }
}

}  // namespace
}  // namespace tilewyrm
