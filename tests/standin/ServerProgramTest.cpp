#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/GameServer.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/net/Endpoint.h"
#include "engine/net/Url.h"
#include "server/Network.h"
#include "server/host/OrbFWSettings.h"
#include "server/protocol/Signing.h"
#include "standin/backend/Backend.h"
#include "standin/backend/DeadlineServer.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

/// tilewyrm-server as a process of its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tilewyrm-server");
        const std::string command =
            fmt::format("echo $$; exec '{}' --data '{}' --listen 127.0.0.1:0", program.string(), dataFolder.string());
        output = popen(command.c_str(), "r");
        char listening[64] = "";
        EXPECT_EQ(std::fscanf(output, "%d listening on %63s", &pid, listening), 2);
        address = listening;
    }

    ~ServerProcess() {
        if (output) End(SIGKILL);
    }

    /// Gives the wait status.
    int End(int signal) {
        if (pid > 0) kill(pid, signal);
        return pclose(std::exchange(output, nullptr));
    }

    /// In bytes, from the kernel's account of the process: "VmRSS" now, or "VmHWM" at its peak.
    int64_t Memory(const std::string& which) const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(which + ":")) return std::stoll(line.substr(which.size() + 1)) * 1024;
        }
        ADD_FAILURE() << "no " << which;
        return 0;
    }

    std::string address;

private:
    FILE* output;
    int pid = 0;
};

class ServerProgramTest : public EngineTest {
protected:
    /// Logs in afresh and gives the cloud copy, or null.
    Json LogIn(const ServerProcess& server) {
        Restart();
        ConnectGameServer(server.address);
        auto& net = OrbenoFW::Network::instance();
        net.Register("ann", "pw", {});
        net.Login("ann", "pw", {});
        net.GetServerList({});
        Frames(1);
        net.Login_Server("s6", {});
        Frames(1);
        Json copy;
        net.LoadData<Json>([&](bool, const Json&, const auto& record) { copy = record.value_or(nullptr); });
        Frames(1);
        return copy;
    }
};

TEST_F(ServerProgramTest, AnAcknowledgedSaveSurvivesTheServerBeingKilled) {
    const TempFolder serverData;
    ServerProcess first(serverData.Path());
    EXPECT_EQ(LogIn(first), nullptr);
    bool saved = false;
    OrbenoFW::Network::instance().SaveData(Json("hoard"), [&](bool ok, const Json&) { saved = ok; });
    Frames(1);
    ASSERT_TRUE(saved);
    first.End(SIGKILL);

    ServerProcess second(serverData.Path());
    EXPECT_EQ(LogIn(second), "hoard");
    EXPECT_EQ(second.End(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "server"));
}

using backend::DeadlineServer;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// The sanitizers keep memory of their own beside the server's, which is built as this test is: AddressSanitizer
/// holds freed memory aside for a while, and ThreadSanitizer shadows what the server touches.
constexpr int64_t kSanitizerAllowance = int64_t{64} << 20;
#else
constexpr int64_t kSanitizerAllowance = 0;
#endif

/// A client that speaks HTTP by hand, so that it can send heads that no library would.
class RawClient {
public:
    explicit RawClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // NOLINTNEXTLINE(*-reinterpret-cast): the socket API
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    ~RawClient() { close(socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// Sends until all is sent, or the server stops taking it or hangs up.
    bool Send(std::string_view bytes) {
        while (connected && !bytes.empty()) {
            pollfd ready{.fd = socket, .events = POLLOUT, .revents = 0};
            if (poll(&ready, 1, kPatienceMs) <= 0 || (ready.revents & POLLOUT) == 0) return false;
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno == EAGAIN) continue;
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return connected;
    }

    /// Whether the server has answered or hung up, without waiting.
    bool Answered() const {
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, 0) > 0;
    }

    /// Ends the request, reads the answer and gives its status, or 0 when none came within the client's time-out.
    int Status() {
        shutdown(socket, SHUT_WR);
        std::string answer;
        std::array<char, 4096> bytes{};
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        while (poll(&ready, 1, kPatienceMs) > 0) {
            const ssize_t received = recv(socket, bytes.data(), bytes.size(), 0);
            if (received <= 0) break;
            answer.append(bytes.data(), static_cast<size_t>(received));
        }
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

private:
    /// The game's own time-out.
    static constexpr int kPatienceMs = OrbenoFW::OrbFWSettings{}.网络模块默认超时秒数 * 1000;

    int socket;
    bool connected = false;
};

/// The local server as a program, and sound requests for it.
class HeadBoundTest : public testing::Test {
protected:
    /// The sound request's head, padded with header lines to exactly `bytes` and `lines`, and ended or not.
    std::string Head(size_t bytes, size_t lines, bool ended = true) const {
        const std::string key = backend::BackendOptions::For(FindResourceFolder(), data.Path()).signingKey;
        const Form form = {{"time", "1"}};
        std::string head = "POST /api/date.php?&" + Url::EncodeForm(form) +
                           "&sign=" + OrbenoFW::Signing::RequestSignature(form, key) +
                           " HTTP/1.1\r\nHost: s6.x\r\nContent-Length: 0\r\n";
        const std::string end = ended ? "\r\n" : "";
        size_t count = 3;
        while (count < lines) {
            // Each line as long as the rest needs, within the library's own bound on a line.
            const size_t left = bytes - std::min(bytes, head.size() + end.size());
            const size_t length = std::clamp<size_t>(left / (lines - count), 6, 8000);
            head += "X: " + std::string(length - 5, 'a') + "\r\n";
            ++count;
        }
        return head + end;
    }

    /// The server's memory once it has served a first request, and so opened its files and started its workers.
    int64_t SettledMemory() {
        RawClient client(port);
        client.Send(Head(0, 0));
        EXPECT_EQ(client.Status(), 200);
        return server.Memory("VmRSS");
    }

    TempFolder data;
    ServerProcess server{data.Path()};
    int port = Endpoint::Parse(server.address).port;
};

TEST_F(HeadBoundTest, AHeadPastItsBoundsIsAnswered431AndOnlyThat) {
    constexpr size_t kBytes = DeadlineServer::kMaxHeadBytes, kLines = DeadlineServer::kMaxHeadLines;
    struct Case {
        const char* what;
        std::string head;
        int status;
    };
    const std::vector<Case> cases = {
        {"a sound request", Head(0, 0), 200},
        {"at the byte bound", Head(kBytes, 20), 200},
        {"at the line bound", Head(2000, kLines), 200},
        {"a byte past", Head(kBytes + 1, 20), 431},
        {"a line past", Head(2000, kLines + 1), 431},
        {"both past, never ending", Head(4 * kBytes, 4 * kLines, false), 431},
        {"lines of nothing but LF", Head(0, 0, false) + std::string(kLines, '\n'), 431},
        {"one endless request line", std::string(kBytes + 10, 'a'), 431},
        {"one endless header line", Head(0, 0, false) + "X: " + std::string(kBytes, 'a'), 431},
        {"a line past the library's own bound", Head(0, 0, false) + "X: " + std::string(9000, 'a') + "\r\n\r\n", 400},
        {"unended within the bounds", Head(kBytes - 100, kLines - 1, false), 400},
    };
    for (const Case& each : cases) {
        RawClient client(port);
        client.Send(each.head);
        EXPECT_EQ(client.Status(), each.status) << each.what;
    }
}

/// Senders of heads that never end, each on a connection of its own and then on another, until told to stop.
class HeadFlood {
public:
    /// So that the server, were it to hold what it reads, would grow by several times the bound, and no more.
    static constexpr int64_t kBytesEach = int64_t{24} << 20;
    static constexpr size_t kPiece = 16 << 10;

    HeadFlood(int port, int senders) {
        for (int sender = 0; sender < senders; ++sender) {
            threads.emplace_back([this, port, sender] { Send(port, sender % 2 == 0); });
        }
    }

    ~HeadFlood() { Stop(); }

    void Stop() {
        stop = true;
        for (std::thread& thread : threads) {
            if (thread.joinable()) thread.join();
        }
    }

    std::atomic<int> refused = 0, unanswered = 0;

private:
    void Send(int port, bool inLines) {
        const std::string line = "X-Flood: " + std::string(1000, 'f') + "\r\n";
        std::string piece;
        while (piece.size() < kPiece) piece += inLines ? line : std::string(1000, 'f');
        int64_t sent = 0;
        bool cutShort = false;
        while (!cutShort) {
            RawClient client(port);
            bool open = client.Send(inLines ? "POST /api/date.php HTTP/1.1\r\n" : "POST /");
            while (open && !client.Answered()) {
                cutShort = stop || sent >= kBytesEach;
                if (cutShort) break;
                open = client.Send(piece);
                sent += std::ssize(piece);
            }
            // A head that this flood cut short proves nothing.
            const int status = client.Status();
            if (!cutShort) (status == DeadlineServer::kHeadTooLargeStatus ? refused : unanswered)++;
        }
    }

    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
};

TEST_F(HeadBoundTest, EightEndlessHeadsAtOnceLeaveMemoryFlatAndHoldUpNoOtherPlayer) {
    // The server's peak above what it held before: 2 MiB here with every head cut off at its bound, while a server that
    // gathered header lines without end passed this within a quarter of a second.
    constexpr int64_t kPeakGrowthBound = (int64_t{16} << 20) + kSanitizerAllowance;
    constexpr int kFloods = 8;
    const int64_t before = SettledMemory();

    std::atomic<bool> flooding = true;
    std::optional<HeadFlood> flood;
    flood.emplace(port, kFloods);
    // Were the server to gather what it reads, the floods end at the bound, so that the machine is not swamped.
    std::thread watch([&] {
        while (flooding && server.Memory("VmRSS") - before < kPeakGrowthBound) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        flood->Stop();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    httplib::Client player("127.0.0.1", port);
    player.set_url_encode(false);
    player.set_read_timeout(std::chrono::seconds(OrbenoFW::OrbFWSettings{}.网络模块默认超时秒数));
    player.set_connection_timeout(std::chrono::seconds(OrbenoFW::OrbFWSettings{}.网络模块默认超时秒数));
    const std::string key = backend::BackendOptions::For(FindResourceFolder(), data.Path()).signingKey;
    const auto answer =
        player.Post("/api/date.php?&time=1&sign=" + OrbenoFW::Signing::RequestSignature({{"time", "1"}}, key),
                    {{"Host", "s6.x"}}, "", "text/plain");
    flooding = false;
    watch.join();

    ASSERT_TRUE(answer) << "no answer within the client's time-out";
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(server.Memory("VmHWM") - before, kPeakGrowthBound);
    EXPECT_GE(flood->refused, kFloods);
    EXPECT_EQ(flood->unanswered, 0);
}

TEST_F(HeadBoundTest, RandomHeadsAreServedOrAnswered431AndMemoryStaysFlat) {
    constexpr int64_t kGrowthBound = (int64_t{8} << 20) + kSanitizerAllowance;
    const int64_t before = SettledMemory();
    RandomSource random(431);
    int refused = 0, served = 0;
    for (int step = 0; step < 150; ++step) {
        const size_t lines = static_cast<size_t>(random.Range(1, 4 * DeadlineServer::kMaxHeadLines / 3));
        const size_t bytes = static_cast<size_t>(random.Range(0, 4 * DeadlineServer::kMaxHeadBytes / 3));
        const bool ended = random.Range(0, 3) > 0;
        const std::string head = Head(bytes, lines, ended);
        // Lines as the server counts them: all but the blank one that ends the head.
        const size_t counted = static_cast<size_t>(std::ranges::count(head, '\n')) - (ended ? 1 : 0);
        const bool past = head.size() > DeadlineServer::kMaxHeadBytes || counted > DeadlineServer::kMaxHeadLines;

        RawClient client(port);
        client.Send(head);
        const int status = client.Status();
        ASSERT_EQ(status, past    ? 431
                          : ended ? 200
                                  : 400)
            << "step " << step << ": " << head.size() << " bytes, " << counted << " lines, ended " << ended;
        refused += static_cast<int>(status == 431);
        served += static_cast<int>(status == 200);
        ASSERT_LT(server.Memory("VmRSS") - before, kGrowthBound) << "step " << step;
    }
    EXPECT_GT(refused, 30);
    EXPECT_GT(served, 30);
}

}  // namespace
}  // namespace tilewyrm
