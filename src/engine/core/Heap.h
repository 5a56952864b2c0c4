#pragma once

/// Keeps the C library from holding on to memory that the game has freed. Pictures of all sizes come and go, made on
/// one thread and dropped on another, and left to itself the process doubles in an evening's play.
namespace tilewyrm::Heap {

/// Gives all threads a few shared heaps, so that each reuses what the others have freed, while the cores that make
/// a screen's pictures together do not wait on one lock. Call it before any thread starts.
void ShareAmongThreads();

/// Hands the holes in the heap back to the system.
void ReleaseFreePages();

}  // namespace tilewyrm::Heap
