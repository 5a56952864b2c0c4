#pragma once

#include <vector>

#include "levelgen/Shape.h"

namespace tilewyrm::levelgen {

/// The hand-drawn outlines that boards are built on. Each is its own mirror image.
std::vector<Layer> Silhouettes();

/// The whole board of a tutorial level.
Shape TutorialShape(int level);

}  // namespace tilewyrm::levelgen
