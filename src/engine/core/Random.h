#pragma once

#include <cstdint>

namespace tilewyrm {

/// A seeded source of uniform random numbers. Rules take one as a parameter, so that they need no engine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed);

    uint64_t Next();
    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int Range(int low, int high);
    int64_t Range(int64_t low, int64_t high);
    float Range(float low, float high);

private:
    uint64_t state;
};

/// The running engine's random source.
namespace Random {

RandomSource& Source();

template <class Number>
Number Range(Number low, Number high) {
    return Source().Range(low, high);
}

/// A second source for what is only seen, so that adding a sparkle never changes a deal.
RandomSource& Cosmetic();

}  // namespace Random

}  // namespace tilewyrm
