/*
 * Spreads indexed work over threads that draw from one shared counter, the caller among them.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "engine/core/Heap.h"

namespace tilewyrm {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        // Each increment claims one index, so no two threads get the same one.
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(count, CoreCount()) && next < count) others.push_back(std::async(takeWork));
    takeWork();
    // Waits for each thread and rethrows what its work threw.
    for (auto& other : others) other.get();
    if (!others.empty()) Heap::NoteSpreadWork();
}

size_t CoreCount() {
    // Beyond this, starting a thread costs more than its share of a frame's work.
    constexpr size_t kMostUseful = 8;
    // The library may report 0 cores when it cannot tell, which becomes 1.
    static const size_t cores = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostUseful);
    return cores;
}

}  // namespace tilewyrm
