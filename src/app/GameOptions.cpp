/*
 * Turns the command line into GameOptions for both programs, the windowed game and the scripted
 * driver. Each option is checked while it is parsed, so a bad value takes the same way out as an
 * unknown option: CLI11 prints the message and the caller gets an exit status instead of options.
 */
#include "app/GameOptions.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/core/Files.h"
#include "engine/net/Endpoint.h"

namespace tilewyrm {
namespace {

constexpr int kLeastSide = 100;
constexpr int kMostSide = 4096;

// Exactly two conversions must succeed. "540x960" gives 2, while "540x960p" also fills the extra
// character, gives 3 and is refused. Five characters a side keep the numbers well inside an int.
Pixels ParseSize(const std::string& text) {
    Pixels size;
    char extra = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // A size that clamping would change is out of range: 50x960 would become 100x960, so it is
    // refused, not adjusted.
    if (wellFormed && size == glm::clamp(size, kLeastSide, kMostSide)) return size;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kLeastSide, kMostSide));
}

// CLI11 takes an empty string as approval and any other as the message to show.
std::string CheckAddress(const std::string& text) {
    try {
        Endpoint::Parse(text);
        return "";
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

}  // namespace

std::optional<GameOptions> ReadCommandLine(int argc, char** argv, PlayedBy playedBy, int& exitStatus) {
    const bool scripted = playedBy == PlayedBy::Script;
    const std::string program = scripted ? "tilewyrm-drive" : "tilewyrm";
    GameOptions options{.playedBy = playedBy, .clock = std::time(nullptr)};

    CLI::App app(scripted ? "Plays Tilewyrm without a window, by commands on standard input (see docs/DRIVER.md)."
                          : "Tilewyrm: match tiles, raise a dragon.",
                 program);
    app.add_option("--data", options.dataFolder, "Where the save lives (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--server", options.server, "Send every request there and start no server")
        ->check(CheckAddress)
        ->type_name("HOST:PORT");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size (default: 540x960)")
        ->type_name("WxH");
    app.add_option("--locale", options.locale, "Such as en-US or zh-Hant-TW (default: the desktop's)")
        ->type_name("TAG");
    app.add_option("--scene", options.scene, "Start (default), Gallery or NetworkTest")->type_name("NAME");
    app.set_version_flag("--version", program + " " TILEWYRM_VERSION);
    if (scripted) {
        // These two exist for a script alone, so the windowed game refuses them as unknown.
        app.add_option("--seed", options.seed, "Seeds all randomness (default: 1)")->type_name("N");
        app.add_option("--clock", options.clock, "The device clock at the start (default: now)")
            ->type_name("UNIX_SECONDS");
    } else {
        // A person gets a new seed at each start, while a script keeps the default of 1 and can be
        // repeated.
        options.seed = std::random_device()();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Gives 0 after --help or --version and another status after a mistake.
        exitStatus = app.exit(error);
        return std::nullopt;
    }
    // An empty --data counts as none given.
    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder("tilewyrm");
    return options;
}

}  // namespace tilewyrm
