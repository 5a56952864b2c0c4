#pragma once

#include <cstdint>

#include "engine/graphics/Surface.h"

/// Large rasterised art kept in the running engine's data folder, so that a player who comes back does not wait for
/// the first screen's art to be rasterised again. An entry is found by a key that the caller makes from the art's
/// content and the size shown; a damaged entry is ignored, and the oldest go when the store grows past its bound.
namespace tilewyrm::PictureStore {

/// Null when no engine with a data folder runs, or the entry is missing, of another size or damaged.
Surface Find(uint64_t key, Pixels size);

/// Best effort: a store that cannot be written is left as it is. The entry is written in the background.
void Keep(uint64_t key, const SDL_Surface& pixels);

/// Waits for the entries still being written.
void Settle();

}  // namespace tilewyrm::PictureStore
