/*
 * Passes reports from any posting thread to one worker through a locked queue, and in lockstep
 * makes the poster wait for delivery.
 */
#include "standin/sdk/ReportThread.h"

#include "engine/core/Log.h"

namespace tilewyrm {

ReportThread::ReportThread(bool lockstep)
    : lockstep(lockstep), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void ReportThread::Post(std::function<void()> report) {
    std::packaged_task<void()> task([report = std::move(report)] { Guarded(report); });
    const std::future<void> delivered = task.get_future();
    {
        const std::scoped_lock lock(mutex);
        reports.push_back(std::move(task));
    }
    posted.notify_one();
    // A listener that calls the SDK again must not wait for its own thread.
    if (lockstep && std::this_thread::get_id() != thread.get_id()) delivered.wait();
}

void ReportThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while reports remain, so the queue is
    // emptied before the loop ends.
    while (posted.wait(lock, stop, [this] { return !reports.empty(); })) {
        std::packaged_task<void()> report = std::move(reports.front());
        reports.pop_front();
        // Released while the report runs, since a listener may call Post, which takes the same
        // mutex.
        lock.unlock();
        report();
        lock.lock();
    }
}

}  // namespace tilewyrm
