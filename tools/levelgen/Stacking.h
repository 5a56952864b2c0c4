#pragma once

#include "engine/core/Random.h"
#include "levelgen/Shape.h"

namespace tilewyrm::levelgen {

/// Piles mirrored layers on a silhouette until it holds about `tileCount` tiles, now and then with stacks at its side.
Shape StackUp(const Layer& silhouette, int tileCount, Reach reach, RandomSource& random);

}  // namespace tilewyrm::levelgen
