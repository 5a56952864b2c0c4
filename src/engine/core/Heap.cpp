#include "engine/core/Heap.h"

#include <malloc.h>

#include <atomic>

namespace tilewyrm::Heap {

namespace {

/// With one heap the cores that draw the first screen together queue for its lock; four still keep long play within a
/// tenth of its start.
constexpr int kHeaps = 4;

/// The C library's heaps are the process's, whichever engine runs.
std::atomic<bool> workWasSpread = false;

}  // namespace

void ShareAmongThreads() {
    mallopt(M_ARENA_MAX, kHeaps);
}

void ReleaseFreePages() {
    malloc_trim(0);
}

void NoteSpreadWork() {
    workWasSpread = true;
}

void ReleaseAfterSpreadWork() {
    if (workWasSpread.exchange(false)) ReleaseFreePages();
}

}  // namespace tilewyrm::Heap
