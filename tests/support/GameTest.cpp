/*
 * Plays a game inside the test's own process by sending text commands to a Driver. Launch, Start,
 * StartAtLevel and EnterLevel each build on the one before, and waiting is itself a command that
 * runs game time. Do turns an answer that is not ok into an exception.
 */
#include "support/GameTest.h"

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "framework/record/SaveFile.h"

namespace tilewyrm {
namespace {

/// A first login includes a wait of five seconds before registering.
constexpr double kLoginSeconds = 7;
constexpr double kAnimationSeconds = 0.4;
constexpr double kPollSeconds = 0.1;

}  // namespace

GameTest::GameTest() : options{.dataFolder = data.Path(), .locale = "en-US", .clock = kTestClock} {}

void GameTest::Launch() {
    // Quitting comes first because it sets the clock that the new driver is started with.
    Quit();
    driver.emplace(options);
}

void GameTest::Start() {
    Launch();
    Wait(kLoginSeconds);
}

void GameTest::StartAtLevel(int level) {
    Start();
    Do("set isFinishGuide true");
    Do(fmt::format("set curLevel {}", level));
    Wait(kAnimationSeconds);
}

void GameTest::EnterLevel(int level) {
    StartAtLevel(level);
    Tap("UILevelEntry/BG/Bottom/btnStart");
}

void GameTest::Quit() {
    // With no driver the clock stays as it is, so a test can change it between Quit and Launch.
    if (driver) options.clock = static_cast<int64_t>(Device::UnixTime());
    driver.reset();
}

Json GameTest::Do(const std::string& line) {
    Json answer = driver->Run(line);
    if (!answer["ok"]) throw Error("{}: {}", line, answer["error"].get<std::string>());
    return answer;
}

void GameTest::Tap(const std::string& path) {
    Do("tap " + path);
    Wait(kAnimationSeconds);
}

void GameTest::OpenPanel(const std::string& name) {
    Do("open " + name);
    Wait(kAnimationSeconds);
}

void GameTest::WaitFor(const std::string& path, double seconds) {
    // The node is looked for before any waiting, so one that is already shown costs no game time.
    for (double waited = 0; !Shown(path); waited += kPollSeconds) {
        if (waited > seconds) throw Error("{} did not show; on screen: {}", path, JsonText(Screens()));
        Wait(kPollSeconds);
    }
}

bool GameTest::Shown(const std::string& path) {
    return driver->Run("node " + path).value("shown", false);
}

PlayerData GameTest::Saved() const {
    return DecodeSave(ReadFile(std::filesystem::path(options.dataFolder) / "Data.txt").value()).value();
}

std::vector<std::string> GameTest::SdkCalls() {
    std::vector<std::string> calls;
    const Json answer = Do("sdk");
    for (const Json& call : answer["calls"]) {
        std::string& line = calls.emplace_back();
        // Strings go in without quotes and anything else as JSON, so ["show", 3] becomes "show 3".
        for (const Json& word : call) {
            line += (line.empty() ? "" : " ") + (word.is_string() ? word.get<std::string>() : JsonText(word));
        }
    }
    return calls;
}

}  // namespace tilewyrm
