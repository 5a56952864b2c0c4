#pragma once

/// Keeps the C library from holding on to memory that the game has freed. Pictures of all sizes come and go, made on
/// one thread and dropped on another, and left to itself the process doubles in an evening's play.
namespace tilewyrm::Heap {

/// Gives all threads a few shared heaps, so that each reuses what the others have freed, while the cores that make
/// a screen's pictures together do not wait on one lock. Call it before any thread starts.
void ShareAmongThreads();

/// Hands the holes in the heap back to the system.
void ReleaseFreePages();

/// Notes that work was spread over the cores. What the threads that did it freed, such as the pieces that a screen's
/// pictures were made from, stays resident in their heaps as holes, since those threads are gone.
void NoteSpreadWork();

/// Hands the holes back as ReleaseFreePages does, if work was spread over the cores since the last time. It takes
/// about a millisecond, so it is for a frame that draws nothing.
void ReleaseAfterSpreadWork();

}  // namespace tilewyrm::Heap
