/*
 * Runs a command through popen, collects its output and turns its wait status into an exit code.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Error.h"

namespace tilewyrm {

ProcessResult RunShell(const std::string& command) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The line break makes the new PATH hold for the whole command, pipelines included.
    FILE* pipe = popen(fmt::format("PATH='{}':$PATH\n{}", programs.string(), command).c_str(), "r");
    if (!pipe) throw Error("cannot run {}", command);
    ProcessResult result;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tilewyrm
