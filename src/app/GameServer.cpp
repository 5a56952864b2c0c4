#include "app/GameServer.h"

#include <optional>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "standin/backend/LocalServer.h"

namespace tilewyrm {
namespace {

constexpr double kFarewellSeconds = 1.5;

std::optional<backend::LocalServer>& EmbeddedServer() {
    return Engine::Service<std::optional<backend::LocalServer>>();
}

std::string StartEmbeddedServer() {
    const EngineConfig& config = Engine::Config();
    auto options = backend::BackendOptions::For(config.resourceFolder, config.dataFolder);
    options.clock = [] { return static_cast<std::int64_t>(Device::UnixTime()); };
    options.seed = config.seed;
    return EmbeddedServer().emplace(std::move(options)).Address();
}

}  // namespace

void ConnectGameServer(const std::string& address) {
    HttpClient::Instance().ConnectTo(Endpoint::Parse(address.empty() ? StartEmbeddedServer() : address));
    Engine::Current().stopping.Connect([] {
        HttpClient::Instance().Drain(kFarewellSeconds);
        EmbeddedServer().reset();
    });
}

}  // namespace tilewyrm
