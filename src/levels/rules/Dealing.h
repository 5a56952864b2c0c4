#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

namespace tilewyrm {

inline constexpr int kTileTypeCount = 30;
inline constexpr int kTriple = 3;
inline constexpr int kLastTutorialLevel = 5;

constexpr bool IsTutorialLevel(int level) {
    return level >= 1 && level <= kLastTutorialLevel;
}

/// Every tile type, in ascending order.
std::vector<int> FullTypePool();

/// Takes `typeCount` types out of `pool` and deals them in triples, in turn, until `tileCount` tiles have one.
std::vector<int> DealTriples(std::vector<int>& pool, int typeCount, int tileCount, RandomSource& random);

/// The triples that a tutorial level always deals; empty for any other level.
std::vector<int> TutorialDeal(int level);

/// For each slot of a tutorial level, the position in its deal that the slot shows; empty for any other level.
std::vector<int> TutorialOrder(int level);

/// The positions 0 to `count` - 1 in a random order.
std::vector<int> RandomOrder(size_t count, RandomSource& random);

/// The elements of `list` at `positions`.
template <class T>
std::vector<T> InOrder(const std::vector<T>& list, const std::vector<int>& positions) {
    std::vector<T> ordered;
    ordered.reserve(positions.size());
    for (const int position : positions) ordered.push_back(list.at(position));
    return ordered;
}

}  // namespace tilewyrm
