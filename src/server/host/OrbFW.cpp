#include "server/host/OrbFW.h"

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "server/Network.h"

namespace tilewyrm::OrbenoFW {
namespace {

std::string DeviceBlock() {
    return fmt::format("deviceName: {}\ndeviceModel: {}\noperatingSystem:{}\ngraphicsDeviceName: {}\n", Device::Name(),
                       Device::Model(), Device::OperatingSystem(), Device::GraphicsName());
}

/// Empty for the kinds that are not shipped.
std::string Report(const std::string& text, const std::string& stackTrace, LogType type) {
    switch (type) {
        case LogType::Error: return fmt::format("{}\nError: {}\nstack trace: {}", DeviceBlock(), text, stackTrace);
        case LogType::Exception:
            return fmt::format("{}\nException: {}\nstack trace: {}", DeviceBlock(), text, stackTrace);
        case LogType::Assert: return fmt::format("Assert: {}\nstack trace: {}", text, stackTrace);
        case LogType::Warning:
        case LogType::Log: break;
    }
    return {};
}

}  // namespace

OrbFW& OrbFW::Create() {
    Node& node = Scene::Instance().Create("OrbFW");
    node.KeepAcrossScenes();
    return node.Add<OrbFW>();
}

void OrbFW::HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType) {
    // Dropping repeats also ends the loop in which a bad reply to a shipped error is itself an error.
    const bool repeated = logString == lastLogString && logStackTrace == lastLogStackTrace && logType == lastLogType;
    if (repeated || (logString.empty() && logStackTrace.empty())) return;
    lastLogString = logString;
    lastLogStackTrace = logStackTrace;
    lastLogType = logType;

    const std::string report = Report(logString, bIsShowStackTrace ? logStackTrace : "", logType);
    if (!report.empty()) Network::instance().Log(report);
}

}  // namespace tilewyrm::OrbenoFW
