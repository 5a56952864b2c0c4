/*
 * Turns delayed calls, repeating calls and routines into tasks in one list, which RunDue goes
 * through in the order of their creation. A task ends when its `over` flag is set or its owner is
 * destroyed, and leaves the list only at the end of RunDue. Timers share that flag, so cancelling
 * merely marks the task.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

Scheduler& Scheduler::Instance() {
    return Engine::Service<Scheduler>();
}

Timer Scheduler::After(Node& owner, float delay, Action action) {
    // A period of 0 makes Call end the task after its first run.
    return Every(owner, delay, 0, std::move(action));
}

Timer Scheduler::Every(Node& owner, float firstDelay, float period, Action action) {
    const auto task = std::make_shared<Task>();
    task->period = period;
    task->action = std::move(action);
    return Add(owner, firstDelay, task);
}

Timer Scheduler::Start(Node& owner, Routine routine) {
    const auto task = std::make_shared<Task>();
    task->routine = std::move(routine);
    const Timer timer = Add(owner, 0, task);
    // Runs the routine up to its first wait at once, within this call, unless the owner is already
    // destroyed.
    if (task->owner) Resume(*task);
    return timer;
}

Timer Scheduler::Add(Node& owner, float delay, const std::shared_ptr<Task>& task) {
    task->owner = owner;
    task->due = Time::Now() + delay;
    task->scheduledInFrame = Engine::Current().FrameCount();
    tasks.push_back(task);
    // Points at the flag but shares ownership of the whole task. The Timer holds it weakly, so
    // Cancel does nothing once the task is gone.
    return Timer(std::shared_ptr<bool>(task, &task->over));
}

void Scheduler::RunDue() {
    // By index: a task may add tasks.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        // Repeats until a periodic call has caught up. With a due time of 1.0, a period of 0.5 and
        // the clock at 2.1, it runs for 1.0, 1.5 and 2.0, then stops at 2.5.
        while (IsDue(task)) {
            if (task.routine.handle) {
                Resume(task);
                // One step a frame: after a wait of 0 seconds the routine is due again
                // immediately, and the loop would go on with it.
                break;
            }
            Call(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return task->over || !task->owner; });
}

bool Scheduler::IsDue(const Task& task) {
    return !task.over && task.owner && task.due <= Time::Now() + Time::kTolerance &&
           task.scheduledInFrame < Engine::Current().FrameCount();
}

void Scheduler::Call(Task& task) {
    // Both fields change before the action runs, so an action that cancels its own timer is not
    // overruled. Counting from the old due time keeps a late frame from shifting later calls.
    task.due += task.period;
    task.over = task.period <= 0;
    Guarded(task.action);
}

void Scheduler::Resume(Task& task) {
    auto& waiting = task.routine.handle.promise();
    bool waitsAgain = false;
    Guarded([&] {
        if (!waiting.condition || waiting.condition()) {
            // Clears the finished wait before resuming, since the next co_await writes its own
            // wait into the same promise.
            waiting = {};
            task.routine.handle.resume();
        }
        waitsAgain = !task.routine.handle.done();
    });
    // `waitsAgain` is still false if the condition or the routine threw, which ends the task. The
    // |= preserves a Cancel made from inside the routine.
    task.over |= !waitsAgain;
    task.due = Time::Now() + waiting.seconds;
}

}  // namespace tilewyrm
