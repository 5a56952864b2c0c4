#include "app/Game.h"

#include <time.h>

#include <chrono>

#include "app/GameServer.h"
#include "app/Wiring.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "server/Network.h"
#include "standin/sdk/DesktopSdk.h"
#include "standin/sdk/SdkCanvas.h"

namespace tilewyrm {
namespace {

double SystemClock(double) {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Unlike the steady clock, this one counts the time that the machine is suspended.
double SystemBootClock(double) {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

FolderLock Claim(const std::filesystem::path& dataFolder) {
    EnsureWritableFolder(dataFolder);
    return FolderLock(dataFolder);
}

/// The player's own settings files are read now, so that a mistake in one stops the start with its name instead of
/// coming back at every use, as a login that never succeeds.
void ReadOverriddenSettings(const std::filesystem::path& dataFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "settings", error)) {
        if (entry.path().extension() == ".json") Settings::Get(entry.path().stem().string());
    }
}

EngineConfig ConfigFor(const GameOptions& options) {
    const bool scripted = options.playedBy == PlayedBy::Script;
    EngineConfig config{.resourceFolder = FindResourceFolder(),
                        .dataFolder = std::filesystem::absolute(options.dataFolder),
                        .clock = SystemClock,
                        .bootClock = SystemBootClock,
                        .seed = options.seed,
                        .lockstep = scripted,
                        .audio = !scripted};
    if (scripted) {
        // A script's device starts at its clock, and its time since boot is the time that the script has run.
        config.clock = [start = options.clock](double runTime) { return start + runTime; };
        config.bootClock = [](double runTime) { return runTime; };
    }
    return config;
}

}  // namespace

Game::Game(const GameOptions& options)
    : options(options),
      lock(Claim(options.dataFolder)),
      engine(ConfigFor(options)),
      sdk(DesktopSdk::Install(options.locale)) {
    ReadOverriddenSettings(options.dataFolder);
    RegisterComponents();
    WireFolders();
    AttachSdkCanvas(sdk);
}

void Game::Start() {
    ConnectGameServer(options.server);
    Scene::Instance().Load(options.scene);
    OrbenoFW::Network::onAfterSceneLoad();
}

void Game::Quit() {
    Guarded([this] { engine.quitting.Emit(); });
}

}  // namespace tilewyrm
