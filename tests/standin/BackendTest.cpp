/*
 * Tests the local server that stands in for the game's online one, at three levels. BackendTest
 * calls Backend::Page() directly with signed requests and watches the database through a
 * connection of its own; ClientAgainstBackendTest lets the game's Network talk to it; the
 * LocalServer tests go through real sockets. A test sets the server's time by assigning to now,
 * and Ask() signs whatever form it is given, so that even nonsense gets past the signature check.
 * Board answers are compared with plain SQL run on the same file, and random input comes from
 * fixed seeds, so that a failure repeats.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/VariadicBind.h>
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "engine/codec/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/net/Endpoint.h"
#include "engine/net/Url.h"
#include "server/Network.h"
#include "server/protocol/Calendar.h"
#include "server/protocol/Signing.h"
#include "standin/backend/LocalServer.h"
#include "support/EngineTest.h"
#include "support/StagedServer.h"
#include "support/TempFolder.h"

namespace tilewyrm::backend {
namespace {

using OrbenoFW::Calendar::kDay;
using OrbenoFW::Calendar::kWeek;
using OrbenoFW::Calendar::WeekEnd;

constexpr int64_t kAMonday = 1'799'625'600;  // 11 January 2027
// A week's end is the first second after it: the second before Monday still belongs to the week
// that ends on Monday, while Monday itself opens one that ends 604800 seconds later.
static_assert(WeekEnd(kAMonday - 1) == kAMonday && WeekEnd(kAMonday) == kAMonday + 604800);

class BackendTest : public testing::Test {
protected:
    // The key and the login version are fixed so that the tests can sign and log in. The clock
    // holds this fixture by pointer, so a backend made from these options must not outlive it.
    BackendOptions Options() const {
        auto options = BackendOptions::For(FindResourceFolder(), data.Path());
        options.signingKey = "KEY";
        options.loginVersion = "V";
        options.clock = [this] { return now.load(); };
        return options;
    }

    // The pages passed in already contain their "?", so the form can follow with "&" even after
    // "/api/date.php?". The signature is computed from the plain values, not from the escaped
    // ones. Another key gives a request that is well formed but wrongly signed.
    static std::string Target(const std::string& page, const Form& form, const std::string& key = "KEY") {
        return page + "&" + Url::EncodeForm(form) + "&sign=" + OrbenoFW::Signing::RequestSignature(form, key);
    }

    // Goes straight to the backend without HTTP. The host begins with "s6" because pages of a game
    // server refuse a host such as "s7.x".
    Response Ask(const std::string& page, const Form& form) { return backend.Page({"s6.x", Target(page, form)}); }

    static Json Parsed(const Response& response) {
        // Cuts off the digest without checking it. A body with no separator is parsed whole, and
        // one that is not JSON throws and so fails the test.
        return Json::parse(Url::Unescape(response.body.substr(0, response.body.find("|&&|"))));
    }

    /// Changes whenever the server commits a change.
    int DataVersion() {
        // SQLite changes this number only for commits made by other connections, and two readings
        // can be compared only on the same connection. So the database is opened once, on first
        // use, and kept for the whole test.
        if (!database) database.emplace((data.Path() / "server/server.db").string());
        return database->execAndGet("PRAGMA data_version").getInt();
    }

    // The order of these members matters: the folder and the clock must exist before the backend
    // is built from Options(), and they are destroyed after it.
    TempFolder data;
    // Atomic because a LocalServer reads it from its own threads.
    std::atomic<int64_t> now = kAMonday;
    Backend backend{Options()};
    std::optional<SQLite::Database> database;
};

TEST_F(BackendTest, RefusesBadRequestsWithAReasonAndChangesNothing) {
    const Form account = {{"time", "1"}, {"mname", "ann"}, {"pass", "pw"}};
    const auto with = [&](const std::string& key, const std::string& value) {
        Form form = account;
        form[key] = value;
        return form;
    };
    // Proves that the form is accepted as it stands, so that each refusal below is due to the one
    // thing its case changes.
    ASSERT_EQ(Ask("/api/date.php?", account).status, 200);
    const int before = DataVersion();

    const std::string reg = "/user.html?act=reg";
    // Each request holds a host, a target and sometimes a body. Fields in the body count for the
    // signature too, so "extra=1" breaks a target that was signed correctly. The oversized body
    // consists of separators only and is refused for its length alone.
    const std::vector<std::tuple<Request, int, std::string>> cases = {
        {{"", Target(reg, account, "other key")}, 403, "bad signature"},
        {{"", Target(reg, account), "extra=1"}, 403, "bad signature"},
        {{"", reg + "&time=1"}, 403, "bad signature"},
        {{"", Target(reg, {{"time", "1"}, {"mname", "ann"}})}, 400, "pass is missing"},
        {{"", Target(reg, with("time", "1x"))}, 400, "time is not a whole number"},
        {{"", Target(reg, with("mname", "\xff"))}, 400, "mname is not UTF-8 text"},
        {{"", Target(reg, with("mname", std::string(300, 'a')))}, 400, "mname is too long"},
        {{"", Target(reg, account), std::string(Backend::kMaxBodySize + 1, '&')}, 413, "the body is too large"},
        {{"", Target("/user.html?act=delete", account)}, 404, "no such page"},
        {{"s7.x", Target("/server.html?act=login", account)}, 404, "the host name is not that of a game server"},
    };
    for (const auto& [request, status, reason] : cases) {
        const Response response = backend.Page(request);
        EXPECT_EQ(response.status, status) << request.target;
        EXPECT_EQ(response.body, reason);
    }
    EXPECT_EQ(DataVersion(), before);
    EXPECT_EQ(Parsed(Ask(reg, account))["code"], 1);
    // The counterpart of the check above: a registration does move the number, so an unchanged one
    // really means that nothing was stored.
    EXPECT_NE(DataVersion(), before);
}

TEST_F(BackendTest, AnswersWithACodeWhatThePagesCodesCanSay) {
    // One form carries the fields of all four pages. The login version is sent as the md5 of the
    // "V" set in Options().
    const Form ann = {{"time", "1"},    {"mname", "ann"},    {"pass", "pw"},
                      {"uname", "ann"}, {"nickname", "Ann"}, {"lver", Digest::Md5("V")}};
    const auto with = [&](const std::string& key, const std::string& value) {
        Form form = ann;
        form[key] = value;
        return form;
    };
    // Ann is registered and has entered the server first, so the cases below fail only through the
    // field they change.
    Ask("/user.html?act=reg", ann);
    Ask("/server.html?act=login", ann);
    const int before = DataVersion();

    // An unknown name and a wrong password get the same -1, so the answer does not tell which it
    // was. A nickname made of spaces and invisible direction marks counts as empty.
    const std::vector<std::tuple<std::string, Form, int>> cases = {
        {"/user.html?act=login", with("lver", Digest::Md5("old")), -2},
        {"/user.html?act=login", with("mname", "bob"), -1},
        {"/user.html?act=login", with("pass", "other"), -1},
        {"/user.html?act=reg", ann, -2},
        {"/user.html?act=reg", with("mname", ""), -1},
        {"/user.html?act=reg", with("pass", ""), -1},
        {"/server.html?act=login", with("mname", "bob"), -4},
        {"/nickname.html?act=setnickname", with("nickname", ""), -1},
        {"/nickname.html?act=setnickname", with("nickname", "  \u200F\u2066"), -1},
        {"/nickname.html?act=setnickname", with("uname", "bob"), -2},
    };
    for (const auto& [page, form, code] : cases) {
        const Response response = Ask(page, form);
        // A refusal that the page has a code for is still an HTTP 200, and the code is in the
        // body.
        ASSERT_EQ(response.status, 200) << page << " " << response.body;
        EXPECT_EQ(Parsed(response)["code"], code) << Target(page, form);
    }
    EXPECT_EQ(DataVersion(), before);
}

/// Each page's numbers besides "time", with the values that are just within their bounds and just past them.
struct NumberBounds {
    std::string page;
    std::string key;
    std::vector<std::string> within, past;
    /// What the page answers to a number past its bounds.
    int refusal;
};

// Kept as text, because the two values past the ends do not fit into an int64_t.
const std::string kLowest = "-9223372036854775808", kHighest = "9223372036854775807";
const std::string kBelowLowest = "-9223372036854775809", kAboveHighest = "9223372036854775808";

std::vector<NumberBounds> EveryPagesNumbers() {
    const auto text = [](int64_t number) { return std::to_string(number); };
    const int64_t week = WeekEnd(kAMonday), firstWeek = WeekEnd(0);
    // Accepted and refused kinds lie side by side, such as 7999 and 7998 or 2 and 3, so a plain
    // range check would not pass. The refused -18999 shows that the sign is not dropped.
    const std::vector<std::string> kinds = {"1", "2", "6999", "7999", "10001", "10002", "18999", "20000"};
    const std::vector<std::string> notKinds = {"0",      "3",          "7998",  "19000",
                                               "-18999", "2147483647", kLowest, kAboveHighest};
    const std::vector<std::string> int32 = {"-2147483648", "2147483647"};
    // The lowest 64-bit number has only zeros in its lower 32 bits. Cut down to an int it would
    // turn into an acceptable 0, so the range must be checked before narrowing.
    const std::vector<std::string> pastInt32 = {"-2147483649", "2147483648", kLowest, kAboveHighest};
    // A row count or offset may be as large as it likes but not negative; SQLite takes a negative
    // LIMIT as no limit at all.
    const std::vector<std::string> rows = {"0", kHighest}, pastRows = {"-1", kLowest, kAboveHighest};
    const std::vector<std::string> any = {kLowest, kHighest}, pastAny = {kBelowLowest, kAboveHighest};
    const std::string upload = "/zl.html?act=uploadpm2", top = "/zl.html?act=getpm2", past = "/zl.html?act=getpmhist2",
                      match = "/zl.html?act=getmatch";
    // An upload may only name the end of the running week. The clock stands exactly at kAMonday,
    // so kAMonday itself is already past. The history page takes any week's end from the first
    // after time 0 up to the running one, but no second between, so week - 1 is refused although
    // it lies in the range. Saving a game refuses with -2, the other pages with -1. Rows of the
    // same page must share one refusal code, since the random test looks it up from a single row.
    return {
        {upload, "pmtype", kinds, notKinds, -1},
        {upload, "ceng", any, pastAny, -1},
        {upload, "end", {text(week)}, {text(week - 1), text(week + 1), text(kAMonday), kLowest, kAboveHighest}, -1},
        {upload, "icon", int32, pastInt32, -1},
        {upload, "iconk", int32, pastInt32, -1},
        {top, "pmtype", kinds, notKinds, -1},
        {top, "count", rows, pastRows, -1},
        {top, "start", rows, pastRows, -1},
        {top, "needsum", {"0", "1"}, {"-1", "2", kLowest, kAboveHighest}, -1},
        {past, "pmtype", kinds, notKinds, -1},
        {past,
         "end",
         {text(firstWeek), text(kAMonday), text(week)},
         {text(firstWeek - kWeek), text(week + kWeek), text(week - 1), "0", kLowest, kHighest, kAboveHighest},
         -1},
        {past, "count", rows, pastRows, -1},
        {past, "start", rows, pastRows, -1},
        {match, "pmtype", kinds, notKinds, -1},
        {match, "ceng", int32, pastInt32, -1},
        {match, "count", rows, pastRows, -1},
        {"/data.html?act=save4", "gamedata_savever", int32, pastInt32, -2},
        {"/servers.html?act=gameexcel", "updtime", any, pastAny, -1},
        {"/servers.html?act=huodong", "last", any, pastAny, -1},
        {"/api/mail.php?act=gonggao", "lasttime", any, pastAny, -1},
        {"/api/mail.php?act=check", "lasttime", any, pastAny, -1},
    };
}

/// A player with a sound request for every page, and every page's numbers.
class BackendNumbersTest : public BackendTest {
protected:
    BackendNumbersTest() {
        // The form asks for code=hot, so this file has to be there for that page to be served.
        data.Write("server/content/configs/hot.json", R"({"updtime": 5, "data": []})");
        Ask("/user.html?act=reg", sound);
        // The steps build on each other: entering the server yields the uid and the secret, and
        // loading with these yields gamedata_pwd, which goes into the form last.
        const Json entered = Parsed(Ask("/server.html?act=login", sound));
        // A player's id is the server's name followed by the number, so uid 1 on "s6" becomes
        // "s61".
        sound["sid"] = sound["userid"] = "s6" + entered.at("uid").dump();
        sound["secret"] = entered.at("secret");
        sound["gamedata_pwd"] = Parsed(Ask("/data.html?act=load3", sound)).at("gamedata_pwd");
    }

    /// What the server did with one request: "served", "refused" (with the page's code, storing nothing), or the HTTP
    /// status and reason.
    std::string Outcome(const std::string& page, const Form& form, int refusal) {
        // Read before the request, as the comparison needs the state from just before it.
        const int before = DataVersion();
        const Response response = Ask(page, form);
        if (response.status != 200) {
            EXPECT_EQ(DataVersion(), before) << Target(page, form);
            return std::to_string(response.status) + " " + response.body;
        }
        // The whole reply has to equal the bare code. A 200 with more fields or with a different
        // code counts as served.
        if (Parsed(response) != Json{{"code", refusal}}) return "served";
        EXPECT_EQ(DataVersion(), before) << Target(page, form);
        return "refused";
    }

    // One form for every page: fields that a page does not use are signed along with the rest. The
    // week's end is computed, so it stays in step with kAMonday.
    Form sound = Url::DecodeForm(
        "time=1&mname=ann&pass=pw&nickname=Ann&scode=s6&pmtype=18999&ceng=5&country=&continent=&ext1=&ext2=&icon=1"
        "&iconk=0&count=9&start=0&needsum=1&gamedata_data=AAAA&gamedata_savever=1&code=hot&updtime=0&last=0&lasttime=0"
        "&end=" +
        std::to_string(WeekEnd(kAMonday)));
    const std::vector<NumberBounds> numbers = EveryPagesNumbers();
};

TEST_F(BackendNumbersTest, ANumberPastItsBoundsIsRefusedWithThePagesCodeAndOnlyNonsenseWithHttp) {
    for (const NumberBounds& field : numbers) {
        SCOPED_TRACE(field.page + " " + field.key);
        const auto outcome = [&](const std::string& value) {
            // Starts from the sound form each time, so exactly one field is off.
            Form form = sound;
            form[field.key] = value;
            return Outcome(field.page, form, field.refusal);
        };
        for (const std::string& value : field.within) EXPECT_EQ(outcome(value), "served") << value;
        for (const std::string& value : field.past) EXPECT_EQ(outcome(value), "refused") << value;
        // Lenient parsers would accept several of these, reading "1x" as 1, skipping the space in
        // " 1" or taking the full-width digit for a 1. An empty value is no number either.
        for (const char* nonsense : {"", "1x", "+1", " 1", "1.0", "1e3", "0x10", "-", "１"}) {
            EXPECT_EQ(outcome(nonsense), "400 " + field.key + " is not a whole number") << nonsense;
        }
    }
    // The reply to any request is signed with its "time", which no clock gives past 64 bits.
    for (const std::string page : {"/api/date.php?", "/zl.html?act=getpm2", "/data.html?act=save4"}) {
        for (const std::string& time : {kLowest, kHighest}) {
            Form form = sound;
            form["time"] = time;
            EXPECT_EQ(Outcome(page, form, -1), "served") << page << " " << time;
        }
        // Unlike the numbers above, a time past 64 bits has no page code to answer with, so it
        // ends in HTTP 400.
        for (const std::string& time : {kBelowLowest, kAboveHighest}) {
            Form form = sound;
            form["time"] = time;
            EXPECT_EQ(Outcome(page, form, -1), "400 time is out of range") << page << " " << time;
        }
    }
}

TEST_F(BackendNumbersTest, RandomNumbersAreAnsweredWithACodeAndARefusalStoresNothing) {
    RandomSource random(25);
    const auto number = [&]() -> std::string {
        // Range() leaves out its upper end, as the index drawn below relies on, so the default
        // branch gets one draw in four. It yields 19 to 39 nines, and even 19 of them exceed
        // 9223372036854775807. Case 2 stays within a second of a week's end, near the running
        // week, where the rule for "end" is decided.
        switch (random.Range(0, 4)) {
            case 0: return std::to_string(random.Range(-3, 4));
            case 1: return std::to_string(static_cast<int64_t>(random.Next()));
            case 2: return std::to_string(WeekEnd(kAMonday) + kWeek * random.Range(-3, 3) + random.Range(-1, 2));
            default: return (random.Range(0, 2) == 0 ? "-" : "") + std::string(random.Range(19, 40), '9');
        }
    };
    int refused = 0;
    for (int step = 0; step < 600; ++step) {
        const NumberBounds& chosen = numbers[random.Range(0, static_cast<int>(numbers.size()))];
        Form form = sound;
        bool changed = false;
        for (const NumberBounds& field : numbers) {
            // Each number of the chosen page is replaced in one draw out of three, so a request
            // may have several wrong fields or none.
            if (field.page == chosen.page && random.Range(0, 3) == 0) {
                form[field.key] = number();
                changed = true;
            }
        }
        const std::string outcome = Outcome(chosen.page, form, chosen.refusal);
        // An unchanged form must be served. A changed one may be refused, but never with an HTTP
        // status, as number() always writes a whole number.
        ASSERT_TRUE(outcome == "served" || (changed && outcome == "refused"))
            << outcome << " " << Target(chosen.page, form);
        refused += static_cast<int>(outcome == "refused");
    }
    // Guards the test itself: with few refusals among the 600 steps, the check that they store
    // nothing would prove little.
    EXPECT_GT(refused, 100);
}

TEST_F(BackendTest, NoSignedNonsenseBreaksAPage) {
    // The fixed end 1800230400 is kAMonday plus 604800, the end of the running week. If kAMonday
    // changes, this number has to follow.
    Form sound = Url::DecodeForm(
        "time=1&mname=ann&pass=pw&uname=ann&mac=ann&nickname=n&sid=s61&userid=s61&pmtype=1&ceng=5&end=1800230400"
        "&country=&continent=&ext1=&ext2=&icon=1&iconk=0&count=9&start=0&needsum=1&gamedata_data=AAAA"
        "&gamedata_savever=1&gamedata_pwd=&ver=1&log=x&ext=1||2||3||4||5||6||7||8||9&code=WELCOME&cid=1&updtime=0"
        "&last=0&lasttime=0&lver=" +
        Digest::Md5("V"));
    Ask("/user.html?act=reg", sound);
    // The secret is known only after entering the server, so it is added to the form afterwards.
    sound["secret"] = Parsed(Ask("/server.html?act=login", sound)).at("secret");

    // Besides extreme numbers there are pieces of SQL, the reply's own separator, a path and text
    // that is too long. The string with a zero byte needs its length, or it would end after "a".
    // The bytes ed a0 80 encode a surrogate and c0 80 is an overlong zero; neither is valid UTF-8.
    const std::vector<std::string> nonsense = {
        "",     "-1",       "9223372036854775807",  "-9223372036854775808", "1e99",     "' OR 1=1 --",
        "|&&|", "../gifts", std::string("a\0b", 3), "\xed\xa0\x80",         "\xc0\x80", std::string(256, 'x')};
    for (const char* page :
         {"/user.html?act=reg", "/server.html?act=login", "/nickname.html?act=setnickname", "/data.html?act=save4",
          "/data.html?act=load3", "/zl.html?act=uploadpm2", "/zl.html?act=getpm2", "/zl.html?act=getpmhist2",
          "/zl.html?act=getmatch", "/api/qerv.php?act=log", "/order.html?act=add", "/servers.html?act=gameexcel",
          "/servers.html?act=huodong", "/api/mail.php?act=check", "/api/gqm_card.php?act=use3"}) {
        // Without this check, a page that refuses even the sound form would pass the rounds below
        // untested.
        ASSERT_EQ(Ask(page, sound).status, 200) << page;
        // Seeded anew for each page, so that a page's run does not depend on which pages come
        // before it.
        RandomSource random(1);
        for (int round = 0; round < 150; ++round) {
            Form form = sound;
            for (auto& entry : form) {
                // About one field in six is replaced, so that many fields stay sound and a request
                // can get past the first checks. Ask() signs the result afterwards.
                if (random.Range(0, 6) == 0) entry.second = nonsense[random.Next() % nonsense.size()];
            }
            const Response response = Ask(page, form);
            // A 400 or a page's code is a fair answer to nonsense; a server error is not.
            ASSERT_LT(response.status, 500) << Target(page, form);
            ASSERT_TRUE(response.status != 200 || Parsed(response).contains("code")) << response.body;
        }
    }
}

TEST_F(BackendTest, FilesAScoreOnlyIntoTheWeekThatIsRunningByItsOwnClock) {
    const Form ann = {{"time", "1"}, {"mname", "ann"}, {"pass", "pw"}};
    Ask("/user.html?act=reg", ann);
    const std::string uid = "s6" + Parsed(Ask("/server.html?act=login", ann)).at("uid").dump();
    constexpr int kPk = 18999, kLevel = 7999;
    const int64_t week = WeekEnd(kAMonday);

    // The server's clock, the board, the week end that the client sends, the code.
    const std::vector<std::tuple<int64_t, int, int64_t, int>> cases = {
        {kAMonday - 1, kPk, kAMonday, 1}, {kAMonday, kPk, kAMonday, -1}, {kAMonday, kLevel, kAMonday, -1},
        {kAMonday, kPk, week, 1},         {kAMonday, kLevel, week, 1},   {kAMonday, kPk, week + kWeek, -1},
        {kAMonday, kPk, week - 1, -1},    {kAMonday, kPk, 0, -1},        {week + 5 * kDay, kLevel, week, -1},
    };
    // The score filed is the index of the case, so each stored row tells which upload it came
    // from. The expected text is "18999 1799625600 0, 18999 1800230400 3, 7999 1800230400 4, ".
    std::string filed;
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto [clock, kind, end, code] = cases[index];
        now = clock;
        const Form upload = {{"time", "1"},
                             {"sid", uid},
                             {"nickname", "Ann"},
                             {"scode", "s6"},
                             {"pmtype", std::to_string(kind)},
                             {"ceng", std::to_string(index)},
                             {"end", std::to_string(end)},
                             {"country", ""},
                             {"continent", ""},
                             {"ext1", "Ann"},
                             {"ext2", ""},
                             {"icon", "1"},
                             {"iconk", "0"}};
        EXPECT_EQ(Parsed(Ask("/zl.html?act=uploadpm2", upload))["code"], code) << index;
        if (code == 1) filed += fmt::format("{} {} {}, ", kind, end, index);
    }
    // Called only to open the connection used below.
    DataVersion();
    // Compares the entire table in order of insertion, so a refused upload that still left a row
    // would show.
    EXPECT_EQ(database
                  ->execAndGet("SELECT group_concat(kind || ' ' || period_end || ' ' || score || ', ', '') "
                               "FROM (SELECT * FROM scores ORDER BY id)")
                  .getString(),
              filed);
}

/// The board queries as they were first written: plain, and slow on a full board. The pages answer as these do.
const std::string kPlainEntries = R"sql(
    SELECT scores.id AS pm_id, uid AS pm_sid, nickname AS pm_nickname, server AS pm_scode, kind AS pm_type,
           period_end AS pm_end, score AS pm_ceng, time AS pm_time, country AS pm_country,
           continent AS pm_continent, ext1 AS pm_ext1, ext2 AS pm_ext2, icon AS pm_icon, iconk AS pm_iconk
    FROM scores JOIN players ON players.id = player
    WHERE kind = ?1 AND ?2 IN ('', country) AND ?3 IN ('', continent))sql";
// Places are unique: the higher score comes first, then the earlier time, then the lower id. The
// country and the continent are filtered inside, so a place counts only among the rows that match.
// ?1 to ?3 are the kind, the country and the continent, with an empty text standing for any, and
// ?4 is the week's end.
const std::string kPlainRanking =
    "(SELECT *, ROW_NUMBER() OVER (ORDER BY pm_ceng DESC, pm_time, pm_id) AS pm_paiming FROM (" + kPlainEntries +
    ") WHERE pm_end = ?4)";
// Continues the WHERE that kPlainEntries ends with, and keeps each player's rows from the latest
// week in which they scored on this board, even if that is not the running one.
const std::string kPlainNewest = "(" + kPlainEntries +
                                 " AND period_end = (SELECT MAX(period_end) FROM scores WHERE player = players.id AND "
                                 "kind = ?1))";

TEST_F(BackendTest, BoardPagesAnswerAsThePlainQueriesDo) {
    Ask("/api/date.php?", {{"time", "1"}});
    // A second connection that writes rows past the pages, since uploads are only taken for the
    // running week.
    SQLite::Database file((data.Path() / "server/server.db").string(), SQLite::OPEN_READWRITE);
    // Few values of each, so that ties abound, and scores that floating point cannot tell apart.
    const std::vector<int64_t> scores = {
        0, 5, 5, 7, -3, int64_t{1} << 52, 1L << 60, (1L << 60) + 1, -(1L << 62), INT64_MIN, INT64_MAX};
    // Two finished weeks and the running one, which must stay last: the loop below recognises it
    // by its position.
    const std::vector<int64_t> weeks = {kAMonday - kWeek, kAMonday, WeekEnd(kAMonday)};
    RandomSource random(7);
    constexpr int kPlayers = 40;
    for (int player = 1; player <= kPlayers; ++player) {
        file.exec(fmt::format("INSERT INTO accounts VALUES ({0}, 'a{0}', '', '')", player));
        file.exec(
            fmt::format("INSERT INTO players (id, account, server, nickname) VALUES ({0}, {0}, 's6', 'P{0}')", player));
        for (size_t week = 0; week < weeks.size(); ++week) {
            const bool isThisWeek = week + 1 == weeks.size();
            // Leaves out one entry in three, except that players 1 to 30 always have one for the
            // running week. So the board is well filled, yet some players have no place on it.
            if (random.Range(0, 3) == 0 && !(isThisWeek && player <= kPlayers * 3 / 4)) continue;
            SQLite::Statement entry(file, "INSERT INTO scores VALUES (NULL, ?, 18999, ?, ?, ?, ?, '', 'x', '', 1, 0)");
            // Eleven scores, three times and 40 players make many equal scores, some with equal
            // times, so every step of the tie-break is used.
            SQLite::bind(entry, player, weeks[week], scores[(player + week) % scores.size()], random.Range(0, 3),
                         random.Range(0, 4) == 0 ? "NZ" : "");
            entry.exec();
        }
    }

    // Runs a plain query and returns its rows as the pages would list them. The first three
    // parameters come from the form, the values given fill ?4 onwards.
    const auto rows = [&](const Form& form, const std::string& sql, const std::vector<std::string>& values) {
        SQLite::Statement query(file, sql);
        query.bind(1, std::stoi(form.at("pmtype")));
        query.bind(2, form.at("country"));
        query.bind(3, form.at("continent"));
        for (size_t index = 0; index < values.size(); ++index) {
            // Ids are bound as text and the rest as numbers, because SQLite does not convert a
            // bound "5" to compare it with the result of an expression.
            if (values[index].starts_with("s6")) {
                query.bind(static_cast<int>(index) + 4, values[index]);
            } else {
                query.bind(static_cast<int>(index) + 4, static_cast<int64_t>(std::stoll(values[index])));
            }
        }
        Json entries = Json::array();
        while (query.executeStep()) {
            Json& entry = entries.emplace_back();
            for (int column = 0; column < query.getColumnCount(); ++column) {
                const SQLite::Column value = query.getColumn(column);
                entry[value.getName()] = value.isInteger() ? Json(value.getInt64()) : Json(value.getString());
            }
        }
        return entries;
    };
    // A reply holds the list and also the asking player's own place in the given week. A player
    // without an entry gets score 0 and place 0.
    const auto expected = [&](const Form& form, const std::string& week, Json list) {
        const Json own = rows(form, "SELECT * FROM " + kPlainRanking + " WHERE pm_sid = ?5", {week, form.at("sid")});
        const Json unplaced = {{"pm_sid", form.at("sid")}, {"pm_ceng", 0}, {"pm_paiming", 0}};
        return Json{{"code", 1}, {"list", std::move(list)}, {"data", own.empty() ? unplaced : own.front()}};
    };

    const std::string page = "SELECT * FROM " + kPlainRanking + " ORDER BY pm_paiming LIMIT ?5 OFFSET ?6";
    // Orders rivals by how close their score is, with the lower id first on a tie. The factor 1.0
    // moves the sum to floating point, since ABS() of the lowest 64-bit integer is an overflow
    // error in SQLite. It also makes 2^60 and 2^60 + 1 equally close.
    const std::string match =
        "SELECT * FROM " + kPlainNewest + " WHERE pm_sid <> ?4 ORDER BY ABS(1.0 * pm_ceng - ?5), pm_id LIMIT ?6";
    const std::string week = std::to_string(WeekEnd(kAMonday));
    int compared = 0;
    for (const char* country : {"", "NZ"}) {
        for (int round = 0; round < 100; ++round) {
            const std::string count = std::to_string(random.Range(0, kPlayers)),
                              start = std::to_string(random.Range(0, 30));
            // 5 is a score that occurs, while 6 lies exactly between 5 and 7 and forces a tie. The
            // two ends of an int are the widest values this field accepts.
            const std::string ceng = std::to_string(std::vector<int>{0, 5, 6, -4, INT32_MAX, INT32_MIN}[round % 6]);
            // Draws index 0 or 1, one of the two finished weeks.
            const std::string past = std::to_string(weeks[random.Range(0, 2)]);
            // The id goes up to 41, one past the last player, so that the answer for an unknown
            // player is compared too.
            Form form = {{"time", "1"},       {"sid", "s6" + std::to_string(random.Range(1, kPlayers + 2))},
                         {"pmtype", "18999"}, {"country", country},
                         {"continent", ""},   {"nickname", ""},
                         {"scode", "s6"},     {"needsum", "0"},
                         {"count", count},    {"start", start},
                         {"end", past},       {"ceng", ceng}};
            Json rivals = rows(form, match, {form.at("sid"), ceng, count});
            // The page lists the nearest rival last, while the query finds the nearest first. The
            // reversal has to follow the LIMIT, which must keep the nearest ones.
            std::ranges::reverse(rivals);
            EXPECT_EQ(Parsed(Ask("/zl.html?act=getmatch", form)), expected(form, week, rivals)) << ceng;
            EXPECT_EQ(Parsed(Ask("/zl.html?act=getpm2", form)),
                      expected(form, week, rows(form, page, {week, count, start})));
            EXPECT_EQ(Parsed(Ask("/zl.html?act=getpmhist2", form)),
                      expected(form, past, rows(form, page, {past, count, start})));
            // Counts rounds with a rival, so that 200 comparisons of empty lists could not pass.
            compared += static_cast<int>(!rivals.empty());
        }
    }
    EXPECT_GT(compared, 100) << "most matches find someone";

    // A file from before the indexes is given them when it is opened, and answers as before.
    const Form board = {{"time", "1"},     {"sid", "s61"},   {"pmtype", "18999"}, {"country", ""},
                        {"continent", ""}, {"nickname", ""}, {"scode", "s6"},     {"needsum", "1"},
                        {"count", "50"},   {"start", "0"},   {"ceng", "6"}};
    // Both answers are taken while the indexes still exist, to be compared with those after the
    // reopening.
    const Json top = Parsed(Ask("/zl.html?act=getpm2", board)), rivals = Parsed(Ask("/zl.html?act=getmatch", board));
    EXPECT_EQ(top["sum"], rows(board, "SELECT COUNT(*) AS sum FROM " + kPlainRanking, {week}).at(0).at("sum"));
    file.exec("DROP INDEX scores_by_rank; DROP INDEX scores_by_score; DROP INDEX scores_by_player");
    // A second backend on the same file. The last check below finds the three dropped indexes
    // there again.
    Backend reopened(Options());
    EXPECT_EQ(Parsed(reopened.Page({"s6.x", Target("/zl.html?act=getpm2", board)})), top);
    EXPECT_EQ(Parsed(reopened.Page({"s6.x", Target("/zl.html?act=getmatch", board)})), rivals);
    EXPECT_EQ(file.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE name GLOB 'scores_by_*'").getInt(), 3);
}

TEST_F(BackendTest, ServesOnlyPublishedFilesAndSurvivesOddHttp) {
    // One file lies inside the published folder and gifts.json just outside it, where the paths
    // below try to reach it.
    data.Write("server/content/files/ten", "0123456789");
    data.Write("server/content/gifts.json", "{}");
    const LocalServer server(Options());
    // The first server still holds the port, so a second one must fail loudly and not share it.
    EXPECT_THROW(LocalServer(Options(), server.Address()), std::runtime_error);
    httplib::Client client("127.0.0.1", Endpoint::Parse(server.Address()).port);
    // Otherwise the client would escape the paths again and "%2F" would not arrive as written.
    client.set_url_encode(false);

    const auto get = [&](const std::string& range) {
        const auto response = client.Get("/uploadfiles/app/ten", {{"Range", "bytes=" + range}});
        return std::to_string(response->status) + " " + response->get_header_value("Content-Range") + " " +
               response->body;
    };
    // The last byte asked for is cut to the file's end: of 4-10 only 4-9 exist in ten bytes. A
    // single range that starts at the end gets 416, but several that all lie past it get the whole
    // file.
    EXPECT_EQ(get("4-10"), "206 bytes 4-9/10 456789");
    EXPECT_EQ(get("2-3"), "206 bytes 2-3/10 23");
    EXPECT_EQ(get("50-60,70-80"), "200  0123456789");
    EXPECT_EQ(get("10-10").substr(0, 3), "416");
    EXPECT_EQ(client.Head("/uploadfiles/app/ten")->get_header_value("Content-Length"), "10");

    for (const char* path :
         {"/uploadfiles/a/..%2Fgifts.json", "/uploadfiles/../gifts.json", "/uploadfiles/a/", "/ten"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    EXPECT_EQ(client.Delete("/uploadfiles/app/ten")->status, 405);
    // A Range header must not be applied to a page: the refusal has only 13 bytes, and these
    // ranges lie far past them.
    EXPECT_EQ(client.Post("/user.html?act=reg", {{"Range", "bytes=90-99,95-"}}, "", "text/plain")->body,
              "bad signature");
    // The answer is ignored, since the server may hang up in the middle of such a body. What
    // counts is that the next request is served.
    client.Post("/data.html?act=save4", std::string(3 * Backend::kMaxBodySize, 'x'), "text/plain");
    EXPECT_EQ(client.Post(Target("/api/date.php?", {{"time", "1"}}))->status, 200);
}

/// The game's client against the local server, which knows another login version than the game.
class ClientAgainstBackendTest : public EngineTest {
protected:
    ClientAgainstBackendTest() {
        // Has to be written before the server is made from this folder.
        serverData.Write("settings/keys.json", R"({"loginVersion": "a later one"})");
        server.emplace(serverData.Path());
        server->Connect();
    }

    OrbenoFW::Network::Callback Note() {
        return [this](bool ok, const Json& reply) {
            outcomes.push_back(ok ? reply.dump() : "error " + reply.at("errorcode").dump());
        };
    }

    /// Time enough for a refused request to have been sent again twice.
    void WaitOutTwoResends() { Advance(20); }

    // Declared before the server, so that the folder is removed only after the server has gone.
    TempFolder serverData;
    std::optional<StagedServer> server;
    std::vector<std::string> outcomes;
};

TEST_F(ClientAgainstBackendTest, ARefusedLoginNicknameOrWeekIsAnsweredOnceAndNotSentAgain) {
    OrbenoFW::Network& net = OrbenoFW::Network::instance();
    net.Login("ann", "pw", Note());
    WaitOutTwoResends();
    EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"login"});
    // The code -2 reaches the callback as a successful reply, because the request itself was
    // answered. It is not sent again.
    EXPECT_EQ(outcomes, std::vector<std::string>{R"({"code":-2})"});

    // Registering still works with the other login version and gets the player as far as the game
    // server. The requests and outcomes up to there are dropped before the real check.
    net.Register("ann", "pw", {});
    net.GetServerList({});
    Frames(1);
    net.Login_Server("s6", {});
    Frames(1);
    server->TakeRequests();
    outcomes.clear();
    net.SetNickname("", Note());
    WaitOutTwoResends();
    EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"setnickname"});
    EXPECT_EQ(outcomes, std::vector<std::string>{"error -9"});

    // The rank of a week that no board has, as a forged record's week end asks for it.
    for (const int64_t end : {std::numeric_limits<int64_t>::min(), int64_t{-1}, std::numeric_limits<int64_t>::max()}) {
        outcomes.clear();
        net.GetPMHist(OrbenoFW::PMType::pk, end, "", "", Note());
        WaitOutTwoResends();
        // The wait is long enough for two resends, so a single request shows that the refusal was
        // taken as final.
        EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"rank"}) << end;
        EXPECT_EQ(outcomes, std::vector<std::string>{"error -6"}) << end;
    }
}

/// The same, where several threads ask at once.
using BackendThreads = BackendTest;

TEST_F(BackendThreads, LoginsAndRegistrationsAtOnceAreEachAnsweredRightly) {
    constexpr int kGuests = 8;
    std::vector<std::string> codes(kGuests);
    std::vector<std::thread> guests;
    for (int guest = 0; guest < kGuests; ++guest) {
        // The number is captured by value, as the loop changes it while the threads run.
        // Everything else is shared by reference and outlives them, since they are joined below.
        guests.emplace_back([&, guest] {
            const Form right = {
                {"time", "1"}, {"mname", fmt::format("guest {}", guest)}, {"pass", "pw"}, {"lver", Digest::Md5("V")}};
            Form wrong = right;
            wrong["pass"] = "pw?";
            // In order: not yet registered (-1), registered (1), wrong password (-1), logged in
            // (1), name already taken (-2).
            for (const auto& [page, form] : {std::pair{"/user.html?act=login", right},
                                             {"/user.html?act=reg", right},
                                             {"/user.html?act=login", wrong},
                                             {"/user.html?act=login", right},
                                             {"/user.html?act=reg", wrong}}) {
                // Each thread writes only to its own string in a vector that is already at full
                // size, so no lock is needed.
                codes[guest] += Parsed(Ask(page, form))["code"].dump() + " ";
            }
        });
    }
    for (std::thread& guest : guests) guest.join();
    EXPECT_EQ(codes, std::vector<std::string>(kGuests, "-1 1 -1 1 -2 "));
}

/// A client that sends a request a byte at a time, each well within the server's idle limit, until it has sent all
/// of them or the server hangs up.
class SlowClient {
public:
    /// Twelve seconds of sending.
    static constexpr int kBytes = 60;
    static constexpr int kPauseMs = 200;

    explicit SlowClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // NOLINTNEXTLINE(*-reinterpret-cast): the socket API
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Started last, when the socket is connected. The thread keeps a pointer to this object,
        // which therefore must not be moved.
        sender = std::thread([this] { cutOff = !SendAll(); });
    }

    ~SlowClient() {
        // Destroying a thread that was not joined would end the program, and the socket may only
        // be closed once nothing sends on it.
        if (sender.joinable()) sender.join();
        close(socket);
    }

    bool WasCutOff() {
        // Joining first makes the sender's write to cutOff visible here. It can be called once
        // only, as a second join() throws.
        sender.join();
        return cutOff;
    }

private:
    bool SendAll() const {
        // The last header is left open and no blank line ever follows, so the server keeps waiting
        // for the request's head to end.
        const std::string start = "POST /api/date.php?time=1 HTTP/1.1\r\nHost: s6.x\r\nX-Slow: ";
        // Without MSG_NOSIGNAL, sending to a connection that the server has closed would raise
        // SIGPIPE and end the whole test program.
        if (send(socket, start.data(), start.size(), MSG_NOSIGNAL) < 0) return false;
        for (int sent = 0; sent < kBytes; ++sent) {
            pollfd hangUp{.fd = socket, .events = POLLIN, .revents = 0};
            // The poll is both the pause and the check: 0 means that 200 milliseconds passed with
            // nothing to read. Anything else is an answer, a hang-up or an error, and counts as
            // being cut off.
            if (poll(&hangUp, 1, kPauseMs) != 0 || send(socket, "a", 1, MSG_NOSIGNAL) != 1) return false;
        }
        return true;
    }

    int socket;
    bool cutOff = false;
    std::thread sender;
};

TEST_F(BackendThreads, SlowClientsAreCutOffAndHoldUpNoOtherRequest) {
    const LocalServer server(Options());
    const int port = Endpoint::Parse(server.Address()).port;
    constexpr int kSlowClients = 12;  // More than the server has workers.
    std::vector<std::unique_ptr<SlowClient>> slow;
    // All the slow clients are connected before the ordinary request is sent, so it has to compete
    // with every one of them.
    for (int client = 0; client < kSlowClients; ++client) slow.push_back(std::make_unique<SlowClient>(port));

    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    // Leaves time for the server to cut off some slow clients first, should they hold all its
    // workers.
    client.set_read_timeout(std::chrono::minutes(1));
    const auto answer = client.Post(Target("/api/date.php?", {{"time", "1"}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    for (int client = 0; client < kSlowClients; ++client) EXPECT_TRUE(slow[client]->WasCutOff()) << client;
}

}  // namespace
}  // namespace tilewyrm::backend
