#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace tilewyrm::OrbenoFW {

/// The client's foothold in the scene: it runs the requests and ships the game's errors to the server's log. The
/// server's time goes on between replies in `Network::clock`, which needs no frame to do so.
class OrbFW final : public Component {
public:
    /// Makes the object "OrbFW", which outlives scene loads.
    static OrbFW& Create();

    void HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType);

    bool bIsShowStackTrace = true;

private:
    std::string lastLogString;
    std::string lastLogStackTrace;
    LogType lastLogType = LogType::Log;
    LogListener listener{[this](const LogMessage& each) { HandleMessage(each.text, each.stackTrace, each.type); }};
};

}  // namespace tilewyrm::OrbenoFW
