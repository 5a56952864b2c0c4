/*
 * Runs another program beside the benchmark and reads what the kernel records about its processor
 * time and memory. The object owns the child from spawn to reaping, so its id stays valid for
 * every reading in between.
 */
#include "Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"

namespace tilewyrm {
namespace {

double MemoryFigure(pid_t process, const std::string& name) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        // The kernel gives kibibytes: 51200 becomes 50.
        if (double kibibytes = 0; word == name && status >> kibibytes) return kibibytes / 1024;
    }
    throw Error("process {} has ended", process);
}

}  // namespace

Program::Program(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&silence, stream, "/dev/null", O_WRONLY, 0);
    }
    const int failure = posix_spawnp(&id, words[0], &silence, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&silence);
    // Throwing here also keeps the destructor from running with id 0, where kill would signal the
    // benchmark's whole process group.
    if (failure) throw Error("cannot run {}", command[0]);
}

Program::~Program() {
    kill(id, SIGTERM);
    // Reaps the child, which would otherwise stay a zombie.
    waitpid(id, nullptr, 0);
}

std::string Program::Built(const std::string& name) {
    // Looks beside the running benchmark, whatever the working directory, so the programs must
    // share its folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double Program::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id, &clock) || clock_gettime(clock, &used)) throw Error("process {} has ended", id);
    return used.tv_sec + used.tv_nsec / 1e9;
}

double Program::PeakMebibytes() const {
    // A high-water mark, so a peak between two readings still counts.
    return MemoryFigure(id, "VmHWM:");
}

double ResidentMebibytes() {
    return MemoryFigure(getpid(), "VmRSS:");
}

}  // namespace tilewyrm
