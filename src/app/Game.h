#pragma once

#include "app/GameOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"

namespace tilewyrm {

class DesktopSdk;

/// One run of the game: an engine with the stand-ins plugged in and the folders wired together.
class Game {
public:
    /// Throws an Error, fit to show, when the data folder cannot be used.
    explicit Game(const GameOptions& options);

    /// Starts the server and loads the first scene. Give the stage its size before.
    void Start();
    /// The orderly end, which saves.
    void Quit();

    Engine& GetEngine() { return engine; }
    DesktopSdk& Sdk() const { return sdk; }

private:
    GameOptions options;
    FolderLock lock;
    Engine engine;
    DesktopSdk& sdk;
};

}  // namespace tilewyrm
