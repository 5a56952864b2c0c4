#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace tilewyrm {

/// The thread on which the desktop SDK calls its listeners, in the order in which the reports were posted.
/// Reports still waiting when it is destroyed are delivered first.
class ReportThread {
public:
    /// In `lockstep`, Post returns only once the report has been delivered, which makes a run repeatable.
    explicit ReportThread(bool lockstep);

    void Post(std::function<void()> report);

private:
    void Run(const std::stop_token& stop);

    const bool lockstep;
    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::packaged_task<void()>> reports;
    std::jthread thread;  // Last, so that it has ended before the members it uses go.
};

}  // namespace tilewyrm
