#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/Surface.h"
#include "support/TempFolder.h"

struct SDL_Renderer;
struct SDL_Texture;

// Every benchmark reports a figure beside the `bar` that it should stay under. Machines differ and are noisy, so for a
// time the figure is a `ratio` of two things measured in turns within one run.

namespace tilewyrm {

constexpr Pixels kBenchWindow{540, 960};
constexpr float kBenchFrame = 1 / 60.f;
constexpr char kWithinTheBar[] = "within the bar";

/// The wall-clock seconds that some work takes.
double Seconds(const std::function<void()>& work);

/// The least of the values that this many percent of them do not exceed.
double Percentile(std::vector<double> values, int percent);

void Report(benchmark::State& state, const char* unit, double figure, double bar);
/// Reports the first time as a multiple of the second.
void ReportTimes(benchmark::State& state, double seconds, double yardstickSeconds, double bar);

/// For a benchmark that takes its own time.
void Once(benchmark::internal::Benchmark* benchmark);

/// Runs both in turns, and reports the first one's median time as a multiple of the second's.
void Compare(benchmark::State& state, double bar, const std::function<void()>& measured,
             const std::function<void()>& yardstick);

/// How often this thread has called operator new.
size_t AllocationCount();

/// An engine with the real resources and an empty scene.
struct BareEngine {
    BareEngine();

    TempFolder data;
    Engine engine;
};

/// The yardstick for a frame: SDL alone, clearing a window and drawing 300 blended quads of a tile's size.
class BareQuads {
public:
    static constexpr int kCount = 300;
    static constexpr int kSide = 70;

    /// The top left corner of a quad in the window.
    static Pixels PlaceOf(int quad);

    BareQuads();
    ~BareQuads();
    void Draw();

private:
    Surface window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
};

}  // namespace tilewyrm
