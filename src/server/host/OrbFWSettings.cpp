#include "server/host/OrbFWSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Settings.h"
#include "server/Network.h"

namespace tilewyrm::OrbenoFW {

OrbFWSettings& OrbFWSettings::Instance() {
    struct Held {
        OrbFWSettings settings = NullableInstance().value_or(OrbFWSettings());
    };
    return Engine::Service<Held>().settings;
}

std::optional<OrbFWSettings> OrbFWSettings::NullableInstance() {
    try {
        const Json& stored = Settings::Get("OrbFWSettings").Values();
        if (!stored.empty()) return FromJson<OrbFWSettings>(stored);
    } catch (const Error& error) {
        Log::Warning(fmt::format("OrbFWSettings is not used: {}", error.what()));
    }
    return std::nullopt;
}

// Here and not with the transport, because cppcheck cannot read a file that names these fields.
int Network::Timeout() {
    return OrbFWSettings::Instance().网络模块默认超时秒数;
}

}  // namespace tilewyrm::OrbenoFW
