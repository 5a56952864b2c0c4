#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tilewyrm {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// What a log shows in place of a secret.
inline constexpr char kMasked[] = "***";

/// The place in the code that calls; it serves as a message's stack trace.
struct CallSite {
    explicit CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
    const char* file;
    int line;
};

/// One line of the log, as its listeners hear it.
struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;
};

/// The process's log. Any thread may write; lines go to standard error and, on the main thread, to the listeners.
namespace Log {

void Write(LogType type, std::string_view text, CallSite site = CallSite());
void Info(std::string_view text, CallSite site = CallSite());
void Warning(std::string_view text, CallSite site = CallSite());
void Error(std::string_view text, CallSite site = CallSite());

/// Hands the listeners what other threads have written. The engine calls it every frame.
void Deliver();

}  // namespace Log

/// Hears every message for as long as it lives. Make and destroy it on the main thread.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogMessage&)> handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    int connection;
};

/// Runs a callback of the game. An exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback, CallSite site = CallSite()) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), site);
    }
}

}  // namespace tilewyrm
