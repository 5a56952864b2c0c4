#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace tilewyrm {

/// A named countdown.
struct TimerInfo {
    std::string TimerName;
    float time = 0;  ///< Seconds left.
    Action callBack;
    bool isStop = false;  ///< Paused.
    bool isDel = false;   ///< To be dropped without firing.
};

/// Counts named timers down in fixed steps. All managers share one list, and a callback may add and remove timers,
/// its own name included.
class TimeManager final : public Component {
public:
    /// The scene's manager; without one, a manager that holds timers but never ticks.
    static TimeManager& Instance();

    /// Does nothing when a timer of that name exists.
    void AddTimer(const std::string& name, float duration, Action callback);
    /// Null when there is none.
    std::shared_ptr<TimerInfo> GetTimerInfor(const std::string& str) const;
    void RemoveTimerInfo(const std::string& str);
    void SetTimeInfoStop(const std::string& str);
    void SetTimeInfoStop(TimerInfo& info) { info.isStop = true; }

    /// One step for every running timer, newest first.
    void Run();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tilewyrm
