#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "engine/graphics/PictureCache.h"

namespace tilewyrm {

/// Makes pictures ahead on a thread of its own, one at a time: the large art that a screen will show goes
/// into the picture store, where the frame that first shows it finds it ready. All the art of a screen that is sure to
/// open next is also made or read into memory, where the renderer takes it a few pictures a frame.
class ArtPreparer {
public:
    ArtPreparer() = default;
    /// Drops what is still to be made, and waits for the picture under way.
    ~ArtPreparer();
    ArtPreparer(const ArtPreparer&) = delete;
    ArtPreparer& operator=(const ArtPreparer&) = delete;

    /// A picture in memory, made or read ahead.
    struct Made {
        uint64_t key;
        Surface pixels;
        bool opaque;
    };

    /// Nothing is being made or waits to be, or to be taken.
    bool IsIdle();
    /// A picture that was asked for before is not made again. With `inMemory`, it is then also read into memory; a
    /// recipe without `ahead` is only ever asked for so.
    void Add(PictureCache::Recipe recipe, bool inMemory = false);
    /// How many pictures have been asked for so far.
    size_t AskedCount();
    /// The oldest picture read into memory and not yet taken.
    std::optional<Made> TakeMade();

private:
    struct Job {
        PictureCache::Recipe recipe;
        bool isNew;
        bool inMemory;
    };

    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> waiting;
    std::deque<Made> made;
    std::unordered_set<uint64_t> asked;
    bool working = false;
    bool ending = false;
    std::thread thread;
};

}  // namespace tilewyrm
