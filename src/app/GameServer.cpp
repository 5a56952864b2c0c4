/*
 * Points the HTTP client at a game server, either the one at the given address or an embedded one
 * started here, and arranges the end of both when the engine stops.
 */
#include "app/GameServer.h"

#include <optional>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "standin/backend/LocalServer.h"

namespace tilewyrm {
namespace {

constexpr double kFarewellSeconds = 1.5;

// Stays empty when an address was given or the start failed, and resetting it then does nothing.
std::optional<backend::LocalServer>& EmbeddedServer() {
    return Engine::Service<std::optional<backend::LocalServer>>();
}

void StartEmbeddedServer() {
    const EngineConfig& config = Engine::Config();
    auto options = backend::BackendOptions::For(config.resourceFolder, config.dataFolder);
    options.clock = [] { return static_cast<int64_t>(Device::UnixTime()); };
    options.seed = config.seed;
    HttpClient::Instance().ConnectTo(Endpoint::Parse(EmbeddedServer().emplace(std::move(options)).Address()));
}

}  // namespace

void ConnectGameServer(const std::string& address) {
    if (address.empty()) {
        Guarded(StartEmbeddedServer);  // Where no socket can be had, the game is played offline.
    } else {
        HttpClient::Instance().ConnectTo(Endpoint::Parse(address));
    }
    Engine::Current().stopping.Connect([] {
        // Drained first, because an upload to the embedded server needs it alive to arrive. The
        // wait is given 1.5 seconds.
        HttpClient::Instance().Drain(kFarewellSeconds);
        EmbeddedServer().reset();
    });
}

}  // namespace tilewyrm
