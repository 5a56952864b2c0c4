#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Device.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace tilewyrm::OrbenoFW {

/// The client's foothold in the scene: it runs the requests, keeps the server clock ticking between replies, and ships
/// the game's errors to the server's log.
class OrbFW final : public Component {
public:
    /// Makes the object "OrbFW", which outlives scene loads.
    static OrbFW& Create();

    void HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType);

    bool bIsShowStackTrace = true;

private:
    void Update() override;

    std::string lastLogString;
    std::string lastLogStackTrace;
    LogType lastLogType = LogType::Log;
    /// Seconds gathered toward the clock's next tick.
    float lastdelta = 0;
    /// The device's time since boot at the last frame.
    double lastBootTime = Device::SecondsSinceBoot();
    /// The client's server clock as the last frame left it.
    int64_t lastCounted = 0;
    LogListener listener{[this](const LogMessage& each) { HandleMessage(each.text, each.stackTrace, each.type); }};
};

}  // namespace tilewyrm::OrbenoFW
