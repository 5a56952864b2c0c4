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
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

bool ArtPreparer::IsIdle() {
    const std::lock_guard hold(mutex);
    return waiting.empty() && !working;
}

void ArtPreparer::Add(PictureCache::Recipe recipe) {
    {
        const std::lock_guard hold(mutex);
        if (!asked.insert(recipe.key).second) return;
        waiting.push_back(std::move(recipe));
        if (!thread.joinable()) thread = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

size_t ArtPreparer::AskedCount() {
    const std::lock_guard hold(mutex);
    return asked.size();
}

void ArtPreparer::Work() {
    // The frames come first: this thread, and those it starts to share a picture, yield to them.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock hold(mutex);
    while (true) {
        wake.wait(hold, [this] { return ending || !waiting.empty(); });
        if (ending) return;
        PictureCache::Recipe recipe = std::move(waiting.front());
        waiting.pop_front();
        working = true;
        hold.unlock();
        Guarded([&] { recipe.ahead(recipe.size); });
        recipe = {};
        hold.lock();
        working = false;
    }
}

}  // namespace tilewyrm
