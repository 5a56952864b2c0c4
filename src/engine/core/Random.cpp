/*
 * Draws repeatable numbers from a 64-bit state that each draw advances, and keeps two such sources
 * per engine. Both come from the configured seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace tilewyrm {
namespace {

struct Sources {
    RandomSource rules{Engine::Config().seed};
    // Inverting the seed's bits starts this source from a different state.
    RandomSource cosmetic{~Engine::Config().seed};
};

}  // namespace

RandomSource::RandomSource(uint64_t seed) : state(seed) {}

// SplitMix64. The standard distributions differ between libraries, and generated resources must not.
uint64_t RandomSource::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int low, int high) {
    return static_cast<int>(Range(int64_t{low}, int64_t{high}));
}

int64_t RandomSource::Range(int64_t low, int64_t high) {
    // An empty range draws nothing, so the state stays where it was.
    if (high <= low) return low;
    // Unsigned arithmetic cannot overflow on wide ranges; -3 to 4 spans 7 and gives -3 to 3.
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + Next() % span);
}

float RandomSource::Range(float low, float high) {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, giving a fraction below 1.
    const float fraction = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return low + (high - low) * fraction;
}

RandomSource& Random::Source() {
    return Engine::Service<Sources>().rules;
}

RandomSource& Random::Cosmetic() {
    return Engine::Service<Sources>().cosmetic;
}

}  // namespace tilewyrm
