#pragma once

#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/RandomPlayer.h"
#include "support/StagedServer.h"

namespace tilewyrm {

/// The whole game against a server that can be made to fail. At the end, no log may hold a credential.
class HardshipTest : public GameTest {
protected:
    HardshipTest();
    ~HardshipTest() override;

    /// Quits the running game, if any, and starts one against `server`; no frame has run yet.
    void LaunchStaged();
    /// Runs frames until the server has told the game its time; throws if it never does.
    void AwaitLogin();
    /// Quits, and starts again this much later until the login has ended and a second more has passed.
    void ComeBack(int64_t secondsLater = 0);
    /// Saves as the game does: on the device, and then to the cloud.
    static void Save();
    /// Starts the game and plays a player who has finished the tutorial, with the driver's `settings` (such as
    /// "set coin 100"), saved and uploaded; with a score on the arena's board when `onTheBoard`, the week's first
    /// place, whose prize comes once the week has ended.
    void StartAPlayer(const std::vector<std::string>& settings, bool onTheBoard);
    /// Takes the errors that the client is meant to log for a reply that fails its check, and gives the others.
    std::vector<std::string> TakeOtherErrors();

    StagedServer server{data.Path()};
};

}  // namespace tilewyrm
