/*
 * Starts, logs in and restarts a game that talks to a server staged by the test. LaunchStaged
 * connects that server, AwaitLogin steps the engine until the login flag is set, and ComeBack and
 * StartAPlayer build on both. The destructor searches all collected logs for the server's
 * credentials.
 */
#include "support/HardshipTest.h"

#include <fmt/format.h>

#include "framework/manager/GameManager.h"
#include "server/Network.h"

namespace tilewyrm {

HardshipTest::HardshipTest() {
    options.server = "127.0.0.1:1";
    options.size = {216, 384};
}

HardshipTest::~HardshipTest() {
    // The game ends first, so that what it logs while quitting is searched too.
    Quit();
    for (const auto* lines : {&log.lines, &server.shippedLogs}) {
        const std::string all = fmt::format("{}", fmt::join(*lines, "\n"));
        for (const std::string& secret : server.credentials) {
            const size_t place = all.find(secret);
            // On the first line rfind gives npos, and adding 1 makes it 0, the start of the text.
            if (place != std::string::npos)
                ADD_FAILURE() << "a log shows a secret: " << all.substr(all.rfind('\n', place) + 1, 200);
        }
    }
}

void HardshipTest::LaunchStaged() {
    Launch();
    server.Connect();
}

void HardshipTest::AwaitLogin() {
    constexpr double kPatience = 60;
    for (const double start = Time::Now(); !GameManager::instance().isStar;) {
        if (Time::Now() - start > kPatience) throw Error("the game did not log in");
        Engine::Current().Step(0.25f);
    }
}

void HardshipTest::ComeBack(int64_t secondsLater) {
    Quit();
    // Quit has just set the clock to the game's own time. The second Quit inside LaunchStaged
    // finds no driver and leaves this sum alone.
    options.clock += secondsLater;
    LaunchStaged();
    AwaitLogin();
    driver->Run("wait 1");
}

void HardshipTest::Save() {
    GameManager::instance().SavaData();
}

void HardshipTest::StartAPlayer(const std::vector<std::string>& settings, bool onTheBoard) {
    LaunchStaged();
    AwaitLogin();
    Do("set isFinishGuide true");
    for (const std::string& setting : settings) Do(setting);
    auto& network = OrbenoFW::Network::instance();
    if (onTheBoard) network.UploadPM(OrbenoFW::PMType::pk, 100, network.week_end, {});
    Save();
    Wait(1);
}

std::vector<std::string> HardshipTest::TakeOtherErrors() {
    // Taking empties the capture, so these errors no longer fail the test by themselves and the
    // caller has to check the result.
    std::vector<std::string> errors = log.TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return error.starts_with("Http_to_JObject"); });
    return errors;
}

}  // namespace tilewyrm
