// The local server with a full board, and with a crowd logging in at once.

#include <httplib.h>

#include <thread>

#include "Measure.h"
#include "engine/codec/Digest.h"
#include "engine/core/Files.h"
#include "engine/net/Endpoint.h"
#include "engine/net/Url.h"
#include "server/protocol/Calendar.h"
#include "server/protocol/Signing.h"
#include "standin/backend/LocalServer.h"
#include "standin/backend/Store.h"

namespace tilewyrm::backend {
namespace {

constexpr int64_t kNow = 1'799'625'600;
constexpr int kPkBoard = 18999;
constexpr int kPlayers = 10000;
/// The yardstick: a board a tenth as full, so that a cost that grows with the board shows as a ratio of about 10.
constexpr int kFewPlayers = kPlayers / 10;
constexpr double kBoardBar = 20;
constexpr int kRounds = 5;

constexpr int kLogins = 800;
/// The game's client gives up on a request after this long.
constexpr double kClientTimeoutSeconds = 8;
constexpr time_t kPatientSeconds = 120;

BackendOptions Options(const TempFolder& data) {
    auto options = BackendOptions::For(FindResourceFolder(), data.Path());
    options.signingKey = "KEY";
    options.clock = [] { return kNow; };
    return options;
}

std::string Target(const std::string& page, const Form& form) {
    return page + "&" + Url::EncodeForm(form) + "&sign=" + OrbenoFW::Signing::RequestSignature(form, "KEY");
}

std::string Guest(int number) {
    return "guest " + std::to_string(number);
}

/// A server's database with this many accounts, each with a player whose entry is on this week's PK board. They go
/// straight into the file, since registering each through the pages would take minutes.
void FillDatabase(const TempFolder& data, int players, bool withEntries) {
    std::filesystem::create_directories(data.Path() / "server");
    Store store(data.Path() / "server/server.db");
    const std::string salt = Digest::RandomToken();
    const std::string password = Digest::Password("pw", salt);
    auto transaction = store.Begin();
    for (int number = 1; number <= players; ++number) {
        store.Run("INSERT INTO accounts (id, name_digest, password_salt, password_digest) VALUES (?, ?, ?, ?)", number,
                  store.Conceal("account:" + Guest(number)), salt, password);
        store.Run("INSERT INTO players (id, account, server, nickname) VALUES (?, ?, 's6', ?)", number, number,
                  "Player" + std::to_string(number));
        if (!withEntries) continue;
        constexpr char kEntry[] = R"sql(
            INSERT INTO scores (player, kind, period_end, score, time, country, continent, ext1, ext2, icon, iconk)
            VALUES (?, ?, ?, ?, ?, '', '', ?, '[3,1,10,1,1]', 1, 0))sql";
        store.Run(kEntry, number, kPkBoard, OrbenoFW::Calendar::WeekEnd(kNow), number * 7 % players, kNow - number,
                  Guest(number));
    }
    transaction.commit();
}

/// A board with this many players, asked from the first of them.
struct FullBoard {
    explicit FullBoard(int players) {
        FillDatabase(data, players, true);
        Ask("/api/date.php?", {{"time", "1"}});  // Opens the database.
    }

    void Ask(const std::string& page, Form form) {
        form.insert({{"time", "1"},
                     {"nickname", "Player1"},
                     {"scode", "s6"},
                     {"sid", "s61"},
                     {"country", ""},
                     {"continent", ""},
                     {"pmtype", std::to_string(kPkBoard)}});
        if (backend.Page({"s6.x", Target(page, form)}).status != 200) throw std::runtime_error(page + " failed");
    }

    TempFolder data;
    Backend backend{Options(data)};
};

void Match(FullBoard& board) {
    board.Ask("/zl.html?act=getmatch", {{"ceng", std::to_string(kPlayers / 2)}, {"count", "10"}});
}

void Page(FullBoard& board) {
    board.Ask("/zl.html?act=getpm2", {{"needsum", "0"}, {"count", "100"}, {"start", "0"}});
}

void OnABoard(benchmark::State& state, void (*ask)(FullBoard&)) {
    FullBoard full(kPlayers), few(kFewPlayers);
    const auto measured = [&] { ask(full); };
    const auto yardstick = [&] { ask(few); };
    Compare(state, kBoardBar, measured, yardstick);
}
BENCHMARK_CAPTURE(OnABoard, getmatch, Match)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OnABoard, getpm, Page)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

/// Every login's time from its own thread, all begun together, as seen by a client that waits long enough.
void LoginsAtOnce(benchmark::State& state) {
    const TempFolder data;
    FillDatabase(data, kLogins, false);
    auto options = Options(data);
    options.loginVersion = "V";
    const LocalServer server(options);
    const int port = Endpoint::Parse(server.Address()).port;

    for (auto _ : state) {
        std::vector<double> seconds(kLogins, kPatientSeconds);
        std::vector<std::thread> guests;
        for (int number = 1; number <= kLogins; ++number) {
            guests.emplace_back([&, number] {
                httplib::Client client("127.0.0.1", port);
                client.set_url_encode(false);
                client.set_connection_timeout(kPatientSeconds);
                client.set_read_timeout(kPatientSeconds);
                const Form login = {
                    {"time", "1"}, {"mname", Guest(number)}, {"pass", "pw"}, {"lver", Digest::Md5("V")}};
                const std::string target = Target("/user.html?act=login", login);
                const double taken = Seconds([&] {
                    const auto reply = client.Post(target);
                    if (!reply || reply->body.find(R"("code":1)") == std::string::npos) seconds[number - 1] = -1;
                });
                if (seconds[number - 1] >= 0) seconds[number - 1] = taken;
            });
        }
        for (std::thread& guest : guests) guest.join();
        if (std::ranges::count(seconds, -1) > 0) state.SkipWithError("a login failed");
        state.counters["median_s"] = Percentile(seconds, 50);
        state.counters["late"] = static_cast<double>(
            std::ranges::count_if(seconds, [](double each) { return each > kClientTimeoutSeconds; }));
        Report(state, "slowest_s", Percentile(seconds, 100), kClientTimeoutSeconds);
    }
}
BENCHMARK(LoginsAtOnce)->Apply(Once);

}  // namespace
}  // namespace tilewyrm::backend
