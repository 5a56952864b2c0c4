/*
 * Runs picture recipes one after another on a worker thread that the first accepted job starts.
 * Add queues a job, Work carries it out with the mutex released, and TakeMade hands the pixels
 * back, oldest first. The queues and flags are shared under that one mutex.
 */
#include "engine/graphics/ArtPreparer.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace tilewyrm {
namespace {

constexpr int kNiceness = 10;

}  // namespace

ArtPreparer::~ArtPreparer() {
    {
        const std::lock_guard hold(mutex);
        ending = true;
        waiting.clear();
        made.clear();
    }
    wake.notify_all();
    // Joined with the mutex released, since Work must take it again to see `ending`. Without any
    // accepted job there is no thread to join.
    if (thread.joinable()) thread.join();
}

bool ArtPreparer::IsIdle() {
    const std::lock_guard hold(mutex);
    return waiting.empty() && !working && made.empty();
}

void ArtPreparer::Add(PictureCache::Recipe recipe, bool inMemory) {
    {
        const std::lock_guard hold(mutex);
        // Keys stay here after their job is done, so `ahead` runs for a key's first request alone.
        const bool isNew = asked.insert(recipe.key).second;
        if (!isNew && !inMemory) return;
        waiting.push_back({std::move(recipe), isNew, inMemory});
        if (!thread.joinable()) thread = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

size_t ArtPreparer::AskedCount() {
    const std::lock_guard hold(mutex);
    return asked.size();
}

std::optional<ArtPreparer::Made> ArtPreparer::TakeMade() {
    const std::lock_guard hold(mutex);
    if (made.empty()) return std::nullopt;
    Made next = std::move(made.front());
    made.pop_front();
    return next;
}

void ArtPreparer::Work() {
    // The frames come first: this thread, and those it starts to share a picture, yield to them.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock hold(mutex);
    while (true) {
        wake.wait(hold, [this] { return ending || !waiting.empty(); });
        if (ending) return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        working = true;
        // Add and TakeMade need not wait while a picture is made; `working` keeps IsIdle false
        // meanwhile.
        hold.unlock();
        std::optional<Made> inMemory;
        Guarded([&] {
            if (job.isNew && job.recipe.ahead) job.recipe.ahead(job.recipe.size);
            // Large art made ahead is in the store by now, so this reads it from there; other art is made here.
            if (job.inMemory) {
                if (Surface pixels = job.recipe.rasterise(job.recipe.size)) {
                    const bool opaque = IsOpaque(*pixels);
                    inMemory = Made{job.recipe.key, std::move(pixels), opaque};
                }
            }
        });
        // Frees what the recipe holds before the mutex is taken again.
        job = {};
        hold.lock();
        // Once the destructor has emptied `made`, nothing more is put there.
        if (inMemory && !ending) made.push_back(std::move(*inMemory));
        working = false;
    }
}

}  // namespace tilewyrm
