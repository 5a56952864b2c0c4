#pragma once

#include <cstdint>
#include <functional>

#include "engine/graphics/Surface.h"

/// Large rasterised art kept in the running engine's data folder, so that a player who comes back does not wait for
/// the first screen's art to be rasterised again. An entry is found by a key that the caller makes from the art's
/// content and the size shown; a damaged entry is ignored, and the oldest go when the store grows past its bound.
namespace tilewyrm::PictureStore {

/// The store's bound: every screen's large art at a large phone's size, since the art of the screens that may open
/// next is made here before they are shown.
constexpr uintmax_t kMostBytes = 192 * 1024 * 1024;

/// Art this large is made in bands on all cores and kept in the store; smaller art is quick to make again.
bool IsWorthKeeping(Pixels size);
/// How many bands a picture of this size is made in, at least 1.
int BandsFor(Pixels size);

/// Null when no engine with a data folder runs, or the entry is missing, of another size or damaged.
Surface Find(uint64_t key, Pixels size);

/// Best effort: a store that cannot be written is left as it is. The entry is written in the background.
void Keep(uint64_t key, const SDL_Surface& pixels);

/// Whether there is an entry of that key and size; its pixels are not checked.
bool Has(uint64_t key, Pixels size);

/// Writes an entry here and now from `band(top, rows)`, which makes that many rows from the top one, so that no more
/// than a band of the picture is ever held. For art made ahead on a thread of its own. Best effort, as Keep.
void KeepInBands(uint64_t key, Pixels size, const std::function<Surface(int top, int rows)>& band);

/// How many entries Keep has been asked for in this process: art that a frame had to make, not art made ahead.
size_t KeptCount();

/// Waits for the entries still being written.
void Settle();

}  // namespace tilewyrm::PictureStore
