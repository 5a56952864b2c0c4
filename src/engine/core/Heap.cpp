#include "engine/core/Heap.h"

#include <malloc.h>

namespace tilewyrm::Heap {

namespace {

/// With one heap the cores that draw the first screen together queue for its lock; four still keep long play within a
/// tenth of its start.
constexpr int kHeaps = 4;

}  // namespace

void ShareAmongThreads() {
    mallopt(M_ARENA_MAX, kHeaps);
}

void ReleaseFreePages() {
    malloc_trim(0);
}

}  // namespace tilewyrm::Heap
