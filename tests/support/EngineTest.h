#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tilewyrm {

/// A Wednesday noon, far from the end of a day or a week.
constexpr int64_t kTestClock = 1'799'236'800;

/// A bare engine in lockstep, with the real resources, a fresh data folder and an empty scene.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Ends the engine and starts another from `config`.
    void Restart() { engine.emplace(config); }
    /// Runs frames of 1/60 s.
    void Frames(int count);
    void Advance(double seconds);

    TempFolder data;
    LogCapture log;
    EngineConfig config;
    std::optional<Engine> engine;
};

}  // namespace tilewyrm
