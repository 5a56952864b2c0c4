#include "engine/core/Heap.h"

#include <malloc.h>

namespace tilewyrm::Heap {

void ShareAmongThreads() {
    mallopt(M_ARENA_MAX, 1);
}

void ReleaseFreePages() {
    malloc_trim(0);
}

}  // namespace tilewyrm::Heap
