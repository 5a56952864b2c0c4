/*
 * Keeps a component's callbacks in step with its own switch and the activity of its node. Timers
 * and routines go to the Scheduler, tied to that node.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace tilewyrm {

void Component::SetEnabled(bool value) {
    if (Change(enabled, value)) Synchronise();
}

void Component::SetActive(bool active) const {
    node->SetActive(active);
}

Timer Component::Invoke(float delay, Action action) {
    return Scheduler::Instance().After(*node, delay, std::move(action));
}

Timer Component::InvokeRepeating(float firstDelay, float period, Action action) {
    return Scheduler::Instance().Every(*node, firstDelay, period, std::move(action));
}

Timer Component::StartRoutine(Routine routine) {
    return Scheduler::Instance().Start(*node, std::move(routine));
}

void Component::Invalidate() const {
    if (node) node->Invalidate();
}

void Component::WakeIfDue() {
    if (awake || !node->IsActiveInHierarchy()) return;
    // Set before the call, so that Awake may change the enabled state without being run twice.
    awake = true;
    Guarded([this] { Awake(); });
}

void Component::Synchronise() {
    WakeIfDue();
    // Worked out after waking, as Awake may have disabled the component or its node.
    const bool shouldRun = enabled && node->IsActiveInHierarchy();
    if (shouldRun == running) return;
    // Also set first: a SetEnabled(false) inside OnEnable then finds it running and calls
    // OnDisable.
    running = shouldRun;
    if (running) {
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace tilewyrm
