/*
 * Turns raw timings and counts into a figure beside a bar, and supplies the yardstick drawn with
 * SDL alone. Timed pairs are reduced to medians, divided, and labelled by whether the ratio keeps
 * within its bar; the program's final tally reads that label. Replacing the global operator new
 * lets a benchmark count allocations as the difference between two readings on its own thread.
 */
#include "Measure.h"

#include <SDL_render.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/graphics/Sprite.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// Not inlined, or the compiler sees memory from new going to free.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a request for 0 bytes with null, which would look like exhausted memory,
    // so it asks for 1.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Leaves the count alone: it is a total of calls, not of live blocks.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace tilewyrm {

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The rank is rounded up, then made an index: of 21 values the median is (1050 + 99) / 100 - 1
    // = 10, the eleventh. With no values the index wraps round and at() throws.
    return values.at((values.size() * percent + 99) / 100 - 1);
}

void Report(benchmark::State& state, const char* unit, double figure, double bar) {
    state.counters[unit] = figure;
    state.counters["bar"] = bar;
    // A figure equal to the bar passes, which a bar of 0 relies on.
    state.SetLabel(figure <= bar ? kWithinTheBar : "OVER THE BAR");
}

void ReportTimes(benchmark::State& state, double seconds, double yardstickSeconds, double bar) {
    state.counters["measured_ms"] = 1000 * seconds;
    state.counters["yardstick_ms"] = 1000 * yardstickSeconds;
    Report(state, "ratio", seconds / yardstickSeconds, bar);
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

void Compare(benchmark::State& state, double bar, const std::function<void()>& measured,
             const std::function<void()>& yardstick) {
    // One untimed run of each, so that first-use costs stay out of the medians.
    measured();
    yardstick();
    std::vector<double> measuredSeconds, yardstickSeconds;
    for (auto _ : state) {
        measuredSeconds.push_back(Seconds(measured));
        yardstickSeconds.push_back(Seconds(yardstick));
    }
    ReportTimes(state, Percentile(measuredSeconds, 50), Percentile(yardstickSeconds, 50), bar);
}

size_t AllocationCount() {
    return allocations;
}

// The folder is declared before the engine, so it exists first and outlives it.
BareEngine::BareEngine() : engine({.resourceFolder = FindResourceFolder(), .dataFolder = data.Path()}) {}

Pixels BareQuads::PlaceOf(int quad) {
    // Steps of 35 make neighbours overlap by half. The last quad, 299, lies at (175, 805) and ends
    // at 875, inside the window's 960.
    constexpr int kColumns = 14, kStep = kSide / 2;
    return {quad % kColumns * kStep, kSide + quad / kColumns * kStep};
}

BareQuads::BareQuads()
    : window(SDL_CreateRGBSurfaceWithFormat(0, kBenchWindow.x, kBenchWindow.y, 32, SDL_PIXELFORMAT_RGB888)),
      renderer(SDL_CreateSoftwareRenderer(window.get())) {
    const auto art = Sprite::FromFile("coin", ReadFile(FindResourceFolder() / "Image/Icon/coin.svg").value());
    texture = SDL_CreateTextureFromSurface(renderer, art.Rasterise({kSide, kSide}).get());
}

BareQuads::~BareQuads() {
    // Frees the texture too, and runs before the surface it draws into goes.
    SDL_DestroyRenderer(renderer);
}

void BareQuads::Draw() {
    SDL_RenderClear(renderer);
    for (int quad = 0; quad < kCount; ++quad) {
        const SDL_Rect place{PlaceOf(quad).x, PlaceOf(quad).y, kSide, kSide};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
    }
    // SDL may queue the copies; flushing brings their cost inside the timed call.
    SDL_RenderFlush(renderer);
}

}  // namespace tilewyrm
