/*
 * Counts down one-shot timers, kept by name in one shared list. Start sets Run repeating, which
 * steps the timers, takes out those that have expired and calls their callbacks.
 */
#include "framework/manager/TimeManager.h"

#include <vector>

#include "engine/core/Engine.h"

namespace tilewyrm {
namespace {

constexpr float kStep = 0.01f;

using TimerList = std::vector<std::shared_ptr<TimerInfo>>;

TimerList& Timers() {
    return Engine::Service<TimerList>();
}

}  // namespace

// Both objects work on the same list, so a timer added through the fallback is stepped by the
// registered one.
TimeManager& TimeManager::Instance() {
    const auto& registered = Engine::Service<Ref<TimeManager>>();
    return registered ? *registered : Engine::Service<TimeManager>();
}

void TimeManager::Awake() {
    Engine::Service<Ref<TimeManager>>() = this;
}

void TimeManager::Start() {
    InvokeRepeating(0, kStep, [this] { Run(); });
}

void TimeManager::AddTimer(const std::string& name, float duration, Action callback) {
    // A name still in the list keeps its running timer, and the new duration and callback are
    // dropped.
    if (GetTimerInfor(name)) return;
    Timers().push_back(std::make_shared<TimerInfo>(TimerInfo{name, duration, std::move(callback)}));
}

std::shared_ptr<TimerInfo> TimeManager::GetTimerInfor(const std::string& str) const {
    for (const auto& timer : Timers()) {
        if (timer->TimerName == str) return timer;
    }
    return nullptr;
}

void TimeManager::RemoveTimerInfo(const std::string& str) {
    if (const auto timer = GetTimerInfor(str)) {
        timer->isDel = true;  // a step under way may still hold it
        std::erase(Timers(), timer);
    }
}

void TimeManager::SetTimeInfoStop(const std::string& str) {
    if (const auto timer = GetTimerInfor(str)) SetTimeInfoStop(*timer);
}

void TimeManager::Run() {
    // Walks a copy, newest first, since callbacks may add or remove timers; one added now is first
    // stepped in the next run.
    for (const auto& timer : TimerList(Timers().rbegin(), Timers().rend())) {
        if (timer->isDel) {
            std::erase(Timers(), timer);
        } else if (!timer->isStop && (timer->time -= kStep) <= 0) {
            // Taken out before the call, so that the callback can add its own name again.
            std::erase(Timers(), timer);
            if (timer->callBack) timer->callBack();
        }
    }
}

}  // namespace tilewyrm
