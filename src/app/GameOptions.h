#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics/Surface.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {

/// Who plays: a person in real time, or a script frame by frame.
enum class PlayedBy { Person, Script };

/// How a run of the game is set up.
struct GameOptions {
    PlayedBy playedBy = PlayedBy::Script;
    std::string dataFolder;
    /// "HOST:PORT"; empty for the embedded server.
    std::string server;
    Pixels size{Screen::kDefaultWindow};
    /// Empty for the desktop's own.
    std::string locale;
    std::string scene = "Start";
    uint64_t seed = 1;
    /// For a script: the device clock at the start, in Unix seconds.
    int64_t clock = 0;
};

/// Reads the command line. After --help, --version or a mistake it has said so, and gives the exit status instead.
std::optional<GameOptions> ReadCommandLine(int argc, char** argv, PlayedBy playedBy, int& exitStatus);

}  // namespace tilewyrm
