/*
 * Writes each message to standard error at once and queues it for the listeners if there are any.
 * The queue, the listener count and the main thread's id are shared under one mutex. A write on
 * the main thread delivers the queue straight away, while other threads' messages wait for the
 * next delivery.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Signal.h"

namespace tilewyrm {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogMessage> undelivered;
    int listenerCount = 0;
    std::thread::id mainThread;

    // Touched by the main thread only.
    Signal<const LogMessage&> listeners;
    // Set while listeners run, so that a nested Deliver returns at once.
    bool delivering = false;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Label(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        case LogType::Log: break;
    }
    return "info";
}

}  // namespace

void Log::Write(LogType type, std::string_view text, CallSite site) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    // Written under the lock, so that lines from different threads do not mix.
    const std::string line = fmt::format("[{}] {}\n", Label(type), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.listenerCount == 0) return;

    const std::string_view path = site.file;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    state.undelivered.push_back({type, std::string(text), fmt::format("{}:{}", file, site.line)});
    const bool onMainThread = std::this_thread::get_id() == state.mainThread;
    // Deliver takes the same mutex, which is not recursive, so it must be free by now.
    lock.unlock();
    if (onMainThread) Deliver();
}

void Log::Info(std::string_view text, CallSite site) {
    Write(LogType::Log, text, site);
}

void Log::Warning(std::string_view text, CallSite site) {
    Write(LogType::Warning, text, site);
}

void Log::Error(std::string_view text, CallSite site) {
    Write(LogType::Error, text, site);
}

void Log::Deliver() {
    auto& state = State();
    // What a listener logs waits for the next delivery, so that it cannot feed on itself.
    if (state.delivering) return;
    std::vector<LogMessage> messages;
    {
        const std::scoped_lock lock(state.mutex);
        // Swapping empties the queue under the lock, and the handlers then run without it and may
        // log themselves.
        messages.swap(state.undelivered);
    }
    state.delivering = true;
    // Guarded logs a handler's exception, so the loop goes on and the flag is reset.
    for (const auto& message : messages) Guarded([&] { state.listeners.Emit(message); });
    state.delivering = false;
}

LogListener::LogListener(std::function<void(const LogMessage&)> handler)
    : connection(State().listeners.Connect(std::move(handler))) {
    const std::scoped_lock lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
    ++State().listenerCount;
}

LogListener::~LogListener() {
    State().listeners.Disconnect(connection);
    const std::scoped_lock lock(State().mutex);
    // With no listener left, the queue is dropped rather than handed to a later one.
    if (--State().listenerCount == 0) State().undelivered.clear();
}

}  // namespace tilewyrm
