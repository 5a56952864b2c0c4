#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace tilewyrm {

/// What an engine is given from outside. Nothing below it reads the system's clock or randomness.
struct EngineConfig {
    std::string resourceFolder;
    std::string dataFolder;
    std::string packageName = "org.tilewyrm.game";
    // The device's clocks, given the seconds that it has run since the engine started (`Engine::RunTime`). Any thread
    // may call them.

    /// The device clock in Unix seconds, which the player may set.
    std::function<double(double runTime)> clock = [](double runTime) { return runTime; };
    /// Seconds since the device started, which the player cannot set and which go on while it sleeps.
    std::function<double(double runTime)> bootClock = [](double runTime) { return runTime; };
    uint64_t seed = 0;
    /// Whether a frame waits for the transfers and reports under way, so that a run repeats exactly.
    bool lockstep = false;
    /// Whether to open the audio device.
    bool audio = false;
};

/// The one running engine. It steps frames and owns all state that looks static from outside, so that a test can end
/// the game and start it again in the same process.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine runs.
    static Engine& Current();
    static bool IsRunning();
    static const EngineConfig& Config() { return Current().config; }

    /// The running engine's one T, made on first use by any thread. Services end in the reverse order of their making.
    template <class T>
    static T& Service() {
        static const size_t slot = NewSlot();
        void* service = Current().slots[slot].load(std::memory_order_acquire);
        if (!service) service = Current().MakeService(slot, [] { return std::shared_ptr<void>(new T()); });
        return *static_cast<T*>(service);
    }

    /// Runs one frame, all but its drawing.
    void Step(float seconds);
    /// As a device that sleeps: its clocks move on by `seconds`, and no frame runs. For scripts.
    void Sleep(double seconds) { asleep = asleep + seconds; }

    double GameTime() const { return gameTime; }
    /// Game time and the time asleep.
    double RunTime() const { return gameTime + asleep; }
    float FrameTime() const { return frameTime; }
    int64_t FrameCount() const { return frameCount; }

    /// Early in every frame: the moment to hand over finished transfers and reports.
    Signal<> transfers;
    /// The application has moved to the background.
    Signal<> backgrounded;
    /// An orderly quit has begun; everything still works.
    Signal<> quitting;
    /// The engine is about to end: threads that use it must be joined now.
    Signal<> stopping;

private:
    static constexpr size_t kMaxServices = 128;

    static size_t NewSlot();
    void* MakeService(size_t slot, std::shared_ptr<void> (*make)());

    EngineConfig config;
    std::atomic<double> gameTime = 0;
    std::atomic<double> asleep = 0;
    float frameTime = 0;
    int64_t frameCount = 0;

    std::recursive_mutex servicesMutex;
    std::array<std::atomic<void*>, kMaxServices> slots{};
    std::vector<std::pair<size_t, std::shared_ptr<void>>> services;
};

/// Game time, which passes frame by frame.
namespace Time {

/// Moments this close count as the same, since frame lengths do not add up exactly.
constexpr double kTolerance = 1e-5;

/// The length of the current frame in seconds.
inline float Delta() {
    return Engine::Current().FrameTime();
}

/// Seconds since the engine started.
inline double Now() {
    return Engine::Current().GameTime();
}

}  // namespace Time

}  // namespace tilewyrm
