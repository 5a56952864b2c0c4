/*
 * Runs the game server by itself, without an engine, until SIGINT or SIGTERM arrives. Serve does
 * all the work, and main only reads the options and turns an exception into a message and status
 * 1.
 */
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/core/Files.h"
#include "standin/backend/LocalServer.h"

namespace tilewyrm {
namespace {

void Serve(const std::filesystem::path& dataFolder, const std::string& listen) {
    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    EnsureWritableFolder(dataFolder);
    auto options = backend::BackendOptions::For(FindResourceFolder(), dataFolder);
    options.clock = [] { return std::time(nullptr); };
    options.seed = std::random_device()();
    const backend::LocalServer server(std::move(options), listen);
    fmt::print("listening on {}\n", server.Address());
    // Output to a pipe is held back in a buffer, so a program waiting to read the address would
    // not see it. With port 0 this line is where the chosen port is told.
    std::fflush(stdout);

    int received = 0;
    // Sleeps here while the server's threads work. Returning then destroys the server, and the
    // program ends with status 0.
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tilewyrm

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string listen = "127.0.0.1:7420";
    CLI::App app("Tilewyrm's game server. Players join it with: tilewyrm --server HOST:PORT", "tilewyrm-server");
    app.add_option("--data", dataFolder, "Keep the server's files in DIR/server (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--listen", listen, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.set_version_flag("--version", "tilewyrm-server " TILEWYRM_VERSION);
    // The macro itself returns from main after --help, --version or a mistake.
    CLI11_PARSE(app, argc, argv);

    tilewyrm::Serve(dataFolder.empty() ? tilewyrm::UserDataFolder("tilewyrm").string() : dataFolder, listen);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-server: {}\n", error.what());
    return 1;
}
