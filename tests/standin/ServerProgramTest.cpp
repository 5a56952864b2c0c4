#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <cstdio>

#include "app/GameServer.h"
#include "server/Network.h"
#include "support/EngineTest.h"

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

}  // namespace
}  // namespace tilewyrm
