#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/graphics/PictureCache.h"

namespace tilewyrm {

/// Makes pictures ahead on a thread of its own, one at a time: the large art that a screen will show goes
/// into the picture store, where the frame that first shows it finds it ready.
class ArtPreparer {
public:
    ArtPreparer() = default;
    /// Drops what is still to be made, and waits for the picture under way.
    ~ArtPreparer();
    ArtPreparer(const ArtPreparer&) = delete;
    ArtPreparer& operator=(const ArtPreparer&) = delete;

    /// Nothing is being made or waits to be.
    bool IsIdle();
    /// A picture that was asked for before is not made again.
    void Add(PictureCache::Recipe recipe);
    /// How many pictures have been asked for so far.
    size_t AskedCount();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<PictureCache::Recipe> waiting;
    std::unordered_set<uint64_t> asked;
    bool working = false;
    bool ending = false;
    std::thread thread;
};

}  // namespace tilewyrm
