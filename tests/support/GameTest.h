#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "framework/record/DataManager.h"
#include "framework/record/PlayerData.h"
#include "support/EngineTest.h"

namespace tilewyrm {

/// The whole game with its stand-ins, on a fresh data folder, played through the driver. A test changes `options` or
/// writes to `data` first and then calls Start. Any error that is logged and not taken fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Quits the running game, if any, and starts one; no frame has run yet.
    void Launch();
    /// Launches, and waits for the login to finish.
    void Start();
    /// Starts as a player who has finished the tutorial and whose next level is this one.
    void StartAtLevel(int level);
    /// Starts at this level and enters it from the hub.
    void EnterLevel(int level);
    /// Quits in an orderly way, and sets the next start's clock to now.
    void Quit();

    /// Runs a command; its failure throws, which ends the test.
    Json Do(const std::string& line);
    /// Runs a command and tells whether it worked.
    bool Try(const std::string& line) { return driver->Run(line)["ok"]; }

    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    /// Taps, and waits for an open or close animation to end.
    void Tap(const std::string& path);
    /// Taps one of the hub's tabs: "Level", "Dragon", "Shop" or "Rank".
    void OpenTab(const std::string& name) { Tap("UIMain/bgNavigation/Navigationbox/toggle" + name); }
    /// Loads a panel by its name, and waits for it to stand still.
    void OpenPanel(const std::string& name);
    /// Runs frames until the node is shown; throws after this much game time.
    void WaitFor(const std::string& path, double seconds = 10);

    bool Shown(const std::string& path);
    bool Interactable(const std::string& path) { return Do("node " + path)["interactable"]; }
    std::string TextOf(const std::string& path) { return Do("node " + path)["text"]; }
    std::vector<std::string> Screens() { return Do("screens")["screens"]; }
    /// The SDK calls since the last time, each as its method and arguments joined by blanks.
    std::vector<std::string> SdkCalls();

    /// What the local save holds now.
    PlayerData Saved() const;

    TempFolder data;
    LogCapture log;
    GameOptions options;
    std::optional<Driver> driver;
};

}  // namespace tilewyrm
