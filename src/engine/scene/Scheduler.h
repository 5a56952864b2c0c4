#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timer.h"

namespace tilewyrm {

class Node;

/// Runs the delayed calls, repeating calls and routines of all nodes, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Instance();

    Timer After(Node& owner, float delay, Action action);
    /// A long frame makes up for every call that fell into it.
    Timer Every(Node& owner, float firstDelay, float period, Action action);
    Timer Start(Node& owner, Routine routine);

    void RunDue();

private:
    struct Task {
        Ref<Node> owner;
        double due = 0;
        /// A task never runs in the frame that scheduled it.
        int64_t scheduledInFrame = 0;
        float period = 0;
        Action action;
        Routine routine;
        bool over = false;
    };

    Timer Add(Node& owner, float delay, const std::shared_ptr<Task>& task);
    static bool IsDue(const Task& task);
    static void Call(Task& task);
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace tilewyrm
