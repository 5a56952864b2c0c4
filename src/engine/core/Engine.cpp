/*
 * Starts, steps and ends the one engine, and keeps the services that stand in for global state. A
 * service is made on first request, entered in a slot for quick lookup and in a list that records
 * the order of making. Each step advances the clock first, so that everything run in that frame
 * sees the new time.
 */
#include "engine/core/Engine.h"

#include "engine/core/Error.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tweener.h"

namespace tilewyrm {
namespace {

std::atomic<Engine*> running = nullptr;

}  // namespace

Engine::Engine(EngineConfig config) : config(std::move(config)) {
    if (running) throw Error("an engine is already running");
    running = this;
    Heap::ShareAmongThreads();
}

Engine::~Engine() {
    Guarded([this] { stopping.Emit(); });
    // Components' destructors may still use any service.
    Scene::Instance().Clear();
    // Taken one at a time from the back, so that a service first made by another's destructor is
    // ended too. The slot is cleared only after the destructor has run.
    while (!services.empty()) {
        auto [slot, service] = std::move(services.back());
        services.pop_back();
        service.reset();
        slots[slot] = nullptr;
    }
    running = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = running;
    if (!engine) throw Error("no engine is running");
    return *engine;
}

bool Engine::IsRunning() {
    return running != nullptr;
}

void Engine::Step(float seconds) {
    frameTime = seconds;
    gameTime = gameTime + seconds;
    ++frameCount;

    Guarded([this] { transfers.Emit(); });
    Log::Deliver();

    auto& scene = Scene::Instance();
    scene.StartAndUpdate();
    Scheduler::Instance().RunDue();
    Tweener::Instance().Advance();
    scene.LateUpdate();
    scene.FreeDestroyed();
}

size_t Engine::NewSlot() {
    // Never reset, since Service keeps each type's slot in a static: an engine started later uses
    // the same numbers.
    static std::atomic<size_t> used = 0;
    const size_t slot = used++;
    if (slot >= kMaxServices) throw Error("more than {} kinds of service", kMaxServices);
    return slot;
}

void* Engine::MakeService(size_t slot, std::shared_ptr<void> (*make)()) {
    const std::scoped_lock lock(servicesMutex);
    // Tested again under the lock, as two threads may both have found the slot empty. The lock is
    // recursive because a constructor may ask for another service; that one enters the list first
    // and so outlives the one that asked.
    if (!slots[slot]) {
        auto service = make();
        slots[slot] = service.get();
        services.emplace_back(slot, std::move(service));
    }
    return slots[slot];
}

}  // namespace tilewyrm
