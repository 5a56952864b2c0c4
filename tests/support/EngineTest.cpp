/*
 * Builds the configuration that Restart starts engines from, and moves the engine on by whole
 * frames.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/core/Files.h"

namespace tilewyrm {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

EngineTest::EngineTest()
    : config{.resourceFolder = FindResourceFolder(),
             .dataFolder = data.Path(),
             .clock = [](double gameTime) { return kTestClock + gameTime; },
             .seed = 1,
             .lockstep = true} {
    Restart();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(1.f / kFramesPerSecond);
}

void EngineTest::Advance(double seconds) {
    // Rounding keeps a product just below a whole number from losing a frame: 0.4 s is 24 frames.
    Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace tilewyrm
