/*
 * Runs client operations against a scripted server and checks both ends: the request that goes
 * out, and the callback and client state that a reply leads to. The operations are kept by name in
 * a map, so that tables of cases can pick them. `Run` scripts a reply, starts one operation and
 * lets `Outcome` run the frame that completes it. Nothing is reset between the cases of one test,
 * so what one case changes is still there for the next.
 */
#include "NetworkFixture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "framework/record/NetWorkPlayData.h"
#include "server/host/Config.h"
#include "server/host/ServerConfig.h"
#include "server/protocol/SaveBlob.h"
#include "support/ScriptedServer.h"

namespace tilewyrm::OrbenoFW {
namespace {

/// Each operation against a server that is not ours: what goes over the wire, and what each reply leads to.
class OperationsTest : public NetworkFixture {
protected:
    // The values all differ, so that a query shows which field it was filled from: "time" sends
    // the `sid` "6" under the key `sid`, while "upload" sends the `uid` "s69" under that same key.
    // A save sends the next version, so `savever` 4 goes out as 5.
    OperationsTest() {
        Net().userdata = {.sid = "6",
                          .scode = "s6",
                          .username = "U",
                          .country = "NZ",
                          .continent = "OC",
                          .paramsip = "&sip=ip",
                          .nickname = "N",
                          .uid = "s69",
                          .secret = "S",
                          .savepwd = "W",
                          .savever = 4,
                          .icon = 3};
        // An empty list still lets "enter" send its request; with null in its place the operation
        // ends with error -4.
        Net().server_list = Json::array();
        ServerConfig::cur_serverurl() = "http://s6.live.tilewyrm.example/";
    }

    // The reply has to be scripted before the operation starts, because `Outcome` runs a single
    // frame and the request completes in it.
    std::string Run(const std::string& operation, const std::string& json) {
        server.Reply(json);
        operations.at(operation)();
        return Outcome();
    }

    // Version 9 and password "new" differ from the fixture's 4 and "W", so a load that took them
    // over and then refused the blob would be noticed.
    static std::string LoadReply(const std::string& blob) {
        return Json{{"code", 1}, {"gamedata_savever", 9}, {"gamedata_pwd", "new"}, {"gamedata_data", blob}}.dump();
    }

    ScriptedServer server;
    const std::map<std::string, Action> operations = {
        {"login", [&] { Net().Login("me", "pw", Note()); }},
        {"register", [&] { Net().Register("me", "pw", Note()); }},
        {"list", [&] { Net().GetServerList(Note()); }},
        {"enter", [&] { Net().Login_Server("s6", Note()); }},
        {"nickname", [&] { Net().SetNickname("龙 x", Note()); }},
        {"time", [&] { Net().GetServerTime(Note()); }},
        {"save", [&] { Net().SaveData(NetWorkPlayData(), Note()); }},
        {"load", [&] { Net().LoadData<NetWorkPlayData>([&](bool ok, const Json& json, auto) { Note()(ok, json); }); }},
        {"upload", [&] { Net().UploadPM(PMType::pk, 5'000'000'000, 77, "a", Note()); }},
        {"board", [&] { Net().GetPM(PMType::level, "", "EU", Note()); }},
        {"history", [&] { Net().GetPMHist(PMType::pk, 77, "", "", Note()); }},
        {"match", [&] { Net().GetMatch(PMType::pk, 12, "", "", Note()); }},
        {"order", [&] { Net().NewPayOrder({}, Note()); }},
        {"log", [&] { Net().Log("oops"); }},
        {"excel", [&] { Net().GetExcel("word", Note()); }},
        {"levels", [&] { Net().GetLevelConfig(Note()); }},
        {"versions", [&] { Net().CheckVersion(8, [&](bool ok, int n) {
                               // This callback gets a bare number. Under `errorcode` it has the
                               // form that `Outcome` reads from a failed operation.
                               Note()(ok, {{"errorcode", n}});
                           }); }},
        {"events", [&] { Net().GetHuodong(2, Note()); }},
        {"notices", [&] { Net().GetNotice(2, Note()); }},
        {"mail", [&] { Net().GetMail(2, Note()); }},
        {"gift", [&] { Net().LibaoCard("G", Note()); }},
    };
};

TEST_F(OperationsTest, EachSendsItsParametersToItsPageAsOftenAsItShould) {
    struct Case {
        std::string operation;
        // Sends after the first one, so 99 means 100 requests.
        size_t resends;
        std::string host, path, query;
    };
    const std::string ver = TILEWYRM_VERSION;
    const std::string apk = "&apkname=org.tilewyrm.game";
    const std::string member = apk + "&sdk=2&sub=123&gamecode=tavrosk&ver=" + ver;
    const std::string account = member + "&mname=me&pass=pw&macode=me&token=&openid=me";
    const std::string build = "&pid=13&sdk=2&pname=org.tilewyrm.game&ver=" + ver + "&pkgver=" + ver;
    const std::string board = "&sip=ip&nickname=N&scode=s6&sid=s69";
    const std::vector<Case> cases = {
        {"login", 99, "member.", "user.html", "act=login&lver=" + Network::md5(Config::LoginVersion()) + account},
        {"register", 99, "member.", "user.html", "act=reg" + account},
        {"list", 99, "member.", "servers.html", "act=serlist2&macode=U&pid=13&pkgver=" + ver + member},
        {"enter", 99, "s6.", "server.html", "act=login&sip=ip&mname=U&openid=adid" + apk},
        {"nickname", 15, "s6.", "nickname.html", "act=setnickname&sip=ip&nickname=龙 x&uname=U"},
        {"time", 15, "api.", "api/date.php", "sid=6&uid=s69"},
        {"save", 15, "s6.", "data.html",
         "act=save4&sip=ip&secret=S&mname=U&gamedata_skill=&gamedata_mer=&gamedata_bag=&gamedata_bag2="
         "&gamedata_savever=5&gamedata_pid=13&gamedata_pwd=W"},
        {"load", 15, "s6.", "data.html", "act=load3&sip=ip&secret=S&mname=U&pwd=W"},
        {"upload", 5, "s6.", "zl.html",
         "act=uploadpm2&pmtype=18999&ceng=5000000000&country=NZ&continent=OC&ext1=a&ext2=&icon=3&iconk=0&end=77" +
             board},
        {"board", 5, "s6.", "zl.html",
         "act=getpm2&pmtype=7999&country=&continent=EU&needsum=0&count=100&start=0" + board},
        {"history", 5, "s6.", "zl.html",
         "act=getpmhist2&pmtype=18999&end=77&country=&continent=&count=100&start=0" + board},
        {"match", 5, "s6.", "zl.html", "act=getmatch&pmtype=18999&country=&continent=&ceng=12&count=10" + board},
        {"order", 15, "", "order.html", "act=add&ext=2||scode||username||0||channel||1.0.0||订单号||||0"},
        {"log", 5, "api.", "api/qerv.php", "act=log&log=oops" + build},
        {"excel", 99, "member.", "servers.html",
         "act=gameexcel&macode=U&code=word&pid=13&updtime=0&ver=" + ver + "&pkgver=" + ver + apk},
        {"levels", 13, "api.", "api/qerv.php", "act=levelconfig"},
        {"versions", 99, "api.", "api/qerv.php", "act=verlist&level=8" + build},
        {"events", 5, "member.", "servers.html", "act=huodong&scode=s6&userid=s69&last=2&pid=13&ver=" + ver + apk},
        {"notices", 5, "api.", "api/mail.php", "act=gonggao&scode=all&userid=all&lasttime=2&pid=13"},
        {"mail", 5, "api.", "api/mail.php",
         "act=check&scode=s6&userid=s69&amount=0&lasttime=2&pid=13&sdk=2&nickname=N&v=0"},
        {"gift", 5, "api.", "api/gqm_card.php", "act=use3&scode=s6&userid=s69&mac=U&code=G&pid=13"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        // Read before the operation starts, since the first request's `time` and the gift's `cid`
        // are expected to tell this moment, not the one after all the steps.
        const int64_t now = Network::GetCurTime();
        operations.at(each.operation)();
        // With no reply scripted, the resending runs to its end. 210 steps leave two for each of
        // up to 100 requests, and ten more in which a surplus one would show.
        for (int step = 0; step < 210; ++step) engine->Step(8);

        auto requests = server.TakeRequests();
        ASSERT_EQ(requests.size(), each.resends + 1);
        Form expected = Url::DecodeForm(each.query);
        expected["time"] = each.operation == "excel" ? "0" : std::to_string(now + Config::TimeOffset());
        if (each.operation == "gift") expected["cid"] = std::to_string(now);
        requests[0].query.erase("sign");
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].page, each.host + "live.tilewyrm.example/" + each.path);
        EXPECT_EQ(requests[0].query, expected);
        // "gamedata_data=" is 14 characters long. For the other operations even the first 14
        // characters must be empty, which means that there is no body at all.
        EXPECT_EQ(requests[0].body.substr(0, 14), each.operation == "save" ? "gamedata_data=" : "");
    }
}

// An outcome of "ok" tells only that the callback got true, not that the server agreed: a login
// refused with -1 ends that way too. "silence" means that no callback came.
TEST_F(OperationsTest, RefusalsAndUnusableRepliesChangeNothing) {
    // JSON allows leading spaces, so this document is well formed but 20 characters longer than
    // `kMaxDocumentSize`. It compresses to a small blob, so the limit has to hold for the unpacked
    // size.
    const std::string bomb =
        Base64::Encode(Gzip::Compress(std::string(SaveBlob::kMaxDocumentSize, ' ') + R"({"gamedata_data":{}})"));
    // Operation, reply and outcome. Incomplete replies carry some usable fields: the login without
    // `t` brings the country "a", which must not replace "NZ". The same server code maps
    // differently by operation: -2 becomes -6 for "enter" but -8 for "nickname".
    const std::vector<std::array<std::string, 3>> cases = {
        {"login", R"({"code":-1})", "ok"},
        {"login", R"({"code":0})", "ok"},
        {"login", R"({"code":1,"sid":1,"scode":"s1","country":"a","continent":"b"})", "error -1"},
        {"register", R"({"code":-2})", "ok"},
        {"register", R"({"code":1,"t":"x","country":"a"})", "error -1"},
        {"list", R"({"list":[{"code":"s1"}]})", "error -1"},
        {"enter", R"({"code":-1})", "error -5"},
        {"enter", R"({"code":-2})", "error -6"},
        {"enter", R"({"code":-3})", "error -7"},
        {"enter", R"({"code":-4})", "error -8"},
        {"enter", R"({"code":0})", "silence"},
        {"enter", R"({"code":1,"uid":5,"nickname":"x"})", "error -1"},
        {"enter", R"({"code":1,"uid":[],"secret":"x"})", "error -1"},
        {"nickname", R"({"code":-1})", "error -9"},
        {"nickname", R"({"code":-2})", "error -8"},
        {"time", R"({"systime":"soon","dend":5,"wend":5})", "error -1"},
        {"time", R"({"systime":5000,"dend":5})", "error -1"},
        {"save", R"({"code":-2})", "error -2"},
        {"save", R"({"code":-2,"ver":1})", "error -2"},
        {"save", R"({"code":-2,"ver":"2"})", "silence"},
        {"load", R"({"code":-2})", "error -1"},
        {"load", R"({"code":-1})", "error -1"},
        {"load", LoadReply(""), "error -1"},
        {"load", LoadReply("bm90IGd6aXA="), "error -1"},
        {"load", LoadReply(bomb), "error -1"},
        {"load", LoadReply(SaveBlob().Pack({{"user_Level", "ten"}})), "error -1"},
        {"board", R"({"code":-1})", "error -6"},
        {"match", R"({"code":0})", "silence"},
        {"order", R"({"code":-1})", "error -2"},
        {"order", R"({})", "silence"},
        {"levels", R"({"code":0})", "silence"},
        {"versions", R"({"list":3})", "error -1"},
        {"gift", R"({"code":-2})", "error -7"},
        {"gift", R"({"code":-4})", "error -8"},
        {"gift", R"({"code":1,"cid":"1"})", "error -6"},
    };
    for (const auto& [operation, json, outcome] : cases) {
        SCOPED_TRACE(operation + " " + json.substr(0, 100));
        // Copied anew for each case, because even a refused save raises the version: the three
        // here take it from 4 to 7.
        Network::UserData expected = Net().userdata;
        if (operation == "save") ++expected.savever;
        EXPECT_EQ(Run(operation, json), outcome);
        EXPECT_TRUE(Net().userdata == expected);
    }
    // The loop compares the user data alone. These values lie outside it and must also be
    // untouched by all the cases.
    EXPECT_EQ(Net().token, "");
    EXPECT_EQ(Net().day_end, 0);
    EXPECT_EQ(Net().cursertime(), 0);
    EXPECT_EQ(Net().server_list, Json::array());
}

TEST_F(OperationsTest, NumbersAndTextsAreBothIds) {
    ASSERT_EQ(Run("login", R"({"code":1,"t":"T","sid":3,"scode":"s3","country":"a","continent":"b","qq":42})"), "ok");
    // Token "T", `sid` 3, `kf` 42 from `qq`, and the password given to the login: the reply's
    // numbers are stored as text.
    EXPECT_EQ(Net().token + Net().userdata.sid + Net().userdata.kf + Net().userdata.pwd, "T342pw");
    ASSERT_EQ(Run("enter", R"({"code":1,"uid":"1234","secret":"x"})"), "ok");
    // The server's code is put before the id, "s6" and "1234". The reply names no nickname, so "N"
    // stays.
    EXPECT_EQ(Net().userdata.uid + Net().userdata.nickname, "s61234N");
    EXPECT_EQ(Run("gift", Json{{"code", 1}, {"cid", Network::GetCurTime()}}.dump()), "ok");
}

TEST_F(OperationsTest, ServerTimeReportsEachNewPeriodOnce) {
    const auto resets = [&](int dayEnd) {
        Run("time", Json{{"systime", 700000}, {"dend", dayEnd}, {"wend", 950400}}.dump());
        return std::pair<bool, bool>(reply.at("isDayReset"), reply.at("isWeekReset"));
    };
    // The ends are whole days of 86400 seconds: 777600 is nine, 864000 ten and 950400 eleven. The
    // first reply opens both periods, its repetition opens none, and a later day end with the same
    // week end opens just a day.
    EXPECT_EQ(resets(777600), std::pair(true, true));
    EXPECT_EQ(resets(777600), std::pair(false, false));
    EXPECT_EQ(resets(864000), std::pair(true, false));
    EXPECT_EQ(Net().day_end_last, 777600);
    // No earlier week end was ever received: this is 950400 less the 604800 seconds of a week.
    EXPECT_EQ(Net().week_end_last, 345600);
    Advance(2);
    EXPECT_EQ(Net().cursertime(), 700002);
}

TEST_F(OperationsTest, AServerTimeAfterASleepIsNotCaughtUpAgainBySecondsFromBeforeIt) {
    const auto at = [](int time) { return Json{{"systime", time}, {"dend", 777600}, {"wend", 950400}}.dump(); };
    Run("time", at(700000));
    engine->Sleep(600);
    // This reply already includes the sleep. Adding the 600 seconds once more would lead to 701202
    // after the advance below.
    Run("time", at(700600));
    Advance(2);
    EXPECT_NEAR(Net().cursertime(), 700602, 1) << "the reply told the time after the sleep";
}

TEST_F(OperationsTest, TheServerTimeGoesOnThroughEverySleepAndNeverBackNorADayAhead) {
    const auto at = [](int64_t time) { return Json{{"systime", time}, {"dend", 777600}, {"wend", 950400}}.dump(); };
    EXPECT_EQ(Run("time", at(700000)), "ok");
    // The steps share one clock, and their order matters. A lone reply two days ahead is refused,
    // then one from behind is accepted, so the later pair starts over: its first is refused again,
    // and its second, in a row, is believed.
    const struct {
        const char* what;
        std::function<void()> step;
        double later;
    } steps[] = {
        {"a long frame", [&] { engine->Step(3.5f); }, 3.5},
        {"a sleep, with no frame after it", [&] { engine->Sleep(600); }, 600},
        {"short sleeps",
         [&] {
             // Together 180 seconds. Rounding each sleep to whole seconds would count either none
             // or 300.
             for (int i = 0; i < 300; ++i) engine->Sleep(0.6);
         },
         180},
        {"a reply 200 s behind", [&] { EXPECT_EQ(Run("time", at(Net().cursertime() - 200)), "ok"); }, 0},
        {"a reply a second behind", [&] { EXPECT_EQ(Run("time", at(Net().cursertime() - 1)), "ok"); }, 0},
        {"a reply two days ahead", [&] { EXPECT_EQ(Run("time", at(Net().cursertime() + 2 * 86400)), "error -1"); }, 0},
        {"a reply a day behind", [&] { EXPECT_EQ(Run("time", at(Net().cursertime() - 86400)), "ok"); }, 0},
        {"two days ahead twice",
         [&] {
             EXPECT_EQ(Run("time", at(Net().cursertime() + 2 * 86400)), "error -1");
             EXPECT_EQ(Run("time", at(Net().cursertime() + 2 * 86400)), "ok");
         },
         2 * 86400},
        {"a reply an hour ahead", [&] { EXPECT_EQ(Run("time", at(Net().cursertime() + 3600)), "ok"); }, 3600},
    };
    for (const auto& [what, step, later] : steps) {
        SCOPED_TRACE(what);
        const double before = Net().clock.Now();
        step();
        // The tolerance below would let the clock slip back by up to 1.5 seconds; this allows no
        // step back at all.
        EXPECT_GE(Net().clock.Now(), before);
        // A reply takes a few frames, and tells whole seconds.
        EXPECT_NEAR(Net().clock.Now() - before, later, 1.5);
    }
    EXPECT_EQ(Net().day_end, 777600);
}

TEST_F(OperationsTest, TheServerListCannotRedirectARequest) {
    // Two entries share the code "s6". The first one counts, hence the `sid` "2" below.
    Run("list",
        R"([{"code":"s1","ip":"a","id":1},{"code":"s6","ip":"b&act=x#","id":2},{"code":"s6","ip":"c","id":3}])");
    Run("enter", "{}");
    const Form query = server.TakeRequests().back().query;
    // The `&` and `#` have to arrive inside the one value. Unescaped, `sip` would end at "b" and a
    // second `act` would follow.
    EXPECT_EQ(query.at("sip"), "b&act=x#");
    EXPECT_EQ(Net().userdata.sid, "2");

    // Each code holds a character that ends or splits the host of an address: with "evil.example/"
    // in front, the rest of the server's address would become a path.
    for (const char* code : {"evil.example/", "a@b", "s6:1#"}) {
        Net().Login_Server(code, Note());
        EXPECT_EQ(Outcome(), "error -8");
    }
    EXPECT_EQ(ServerConfig::cur_serverurl(), "http://s6.live.tilewyrm.example/");
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(OperationsTest, SomeCallsEndWithoutARequest) {
    Net().Login("me", "", Note());
    EXPECT_EQ(Outcome(), "silence");
    EXPECT_TRUE(log.Contains("密码不能为空"));

    Net().server_list = nullptr;
    Net().Login_Server("s2", Note());
    // No frame has run yet, so the callback came from within `Login_Server`. Callers must be ready
    // for it before the call returns.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Outcome(), "error -4");
    // The current address moves to the chosen server even though the operation ends in an error.
    EXPECT_EQ(ServerConfig::cur_serverurl(), "http://s2.live.tilewyrm.example/");
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(OperationsTest, ReadsABlobOfTheFirstRelease) {
    // Kept as text and not packed by `SaveBlob` here, so that changing the packing and the
    // unpacking together cannot hide that stored saves have become unreadable.
    server.Reply(LoadReply("H4sIAAAAAAAAA6tWSk/MTU1JLEmMBxFKVtVKpcWpRfE+qWWpOUpWhua1tQCq6p94IwAAAA=="));
    std::optional<NetWorkPlayData> copy;
    Net().LoadData<NetWorkPlayData>([&](bool, const Json&, auto record) { copy = record; });
    Frames(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->user_Level, 17);
    EXPECT_EQ(Net().userdata.savever, 9);
    EXPECT_EQ(Net().userdata.savepwd, "new");
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
