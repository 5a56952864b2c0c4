/*
 * Runs the driver program as a child process and talks to it in lines of text, with one JSON
 * object read back for each Run. The constructor starts the child and keeps one end of each of two
 * pipes. Run pairs one Send with one line of answer, and Do also demands that "ok" is true.
 * Answers are read in order, so an answer to lines given to Send directly is still in the pipe
 * when the next Run reads. Kill and Quit both end in Reap, which forgets the child.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"

extern char** environ;

namespace tilewyrm {

/// `tilewyrm-drive` in a process of its own, spoken to through its standard input and output.
class DriverProcess {
public:
    DriverProcess(const std::filesystem::path& data, const std::string& server, int64_t clock) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tilewyrm-drive";
        std::vector<std::string> arguments{program.string(), "--data", data.string(), "--server", server};
        arguments.insert(arguments.end(), {"--clock", std::to_string(clock), "--locale", "en-US"});
        int input[2], output[2];
        // Without O_CLOEXEC the child would also inherit the writing end of its own input and
        // never see that input end. The copies made by dup2 below lack the flag and stay open.
        if (pipe2(input, O_CLOEXEC) || pipe2(output, O_CLOEXEC)) throw Error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (data / "driver.log").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<char*> argv;
        // These pointers lead into the strings of `arguments`, which must stay unchanged until the
        // spawn has returned.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // If the parent kept the child's ends, getline in Run would wait forever after the child
        // had died, instead of meeting the end of the stream.
        close(input[0]);
        close(output[1]);
        commands = fdopen(input[1], "w");
        answers = fdopen(output[0], "r");
        if (failed) throw Error("cannot start {}", argv[0]);
    }

    ~DriverProcess() {
        // After Kill or Quit the pid is -1, and kill takes that number to mean all processes it
        // may signal.
        if (pid > 0) Kill();
        std::fclose(commands);
        std::fclose(answers);
    }

    /// Runs a command and gives its answer.
    Json Run(const std::string& line) {
        Send(line);
        char* text = nullptr;
        size_t size = 0;
        // Once the driver has ended this gives -1, and the empty answer leads to the throw below.
        const ssize_t length = getline(&text, &size, answers);
        const std::string answer = length > 0 ? std::string(text, length) : "";
        std::free(text);
        Json parsed = ParseJson(answer).value_or(Json());
        if (!parsed.is_object()) throw Error("the driver answered {} to {}", answer, line);
        return parsed;
    }

    Json Do(const std::string& line) {
        Json answer = Run(line);
        if (!answer["ok"]) throw Error("{}: {}", line, JsonText(answer));
        return answer;
    }

    /// Sends commands without waiting for their answers.
    void Send(const std::string& lines) {
        std::fputs((lines + "\n").c_str(), commands);
        // A command left in the buffer would never reach the driver, and Run would wait for its
        // answer in vain.
        std::fflush(commands);
    }

    /// As the system does to a game that it needs the memory of.
    void Kill() {
        kill(pid, SIGKILL);
        Reap();
    }

    /// Ends the input, which is an orderly quit.
    void Quit() {
        // The stream to /dev/null takes the place of the closed one, so that the destructor still
        // has a stream to close.
        std::fclose(std::exchange(commands, std::fopen("/dev/null", "w")));
        Reap();
    }

    // Goes through Run, not Do, so that an answer without "shown" counts as false and does not
    // throw.
    bool Shown(const std::string& path) { return Run("node " + path).value("shown", false); }

private:
    void Reap() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }

    pid_t pid = -1;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
};

}  // namespace tilewyrm
