#pragma once

#include <string>

namespace tilewyrm {

/// How a command ended.
struct ProcessResult {
    int status = 0;
    /// Standard output alone; redirect with 2>&1 to see the rest.
    std::string output;
};

/// Runs a shell command to its end, with the game's programs on the PATH.
ProcessResult RunShell(const std::string& command);

}  // namespace tilewyrm
