/*
 * A first-in, first-out queue held as a service of the running engine: Ask appends at the back and
 * Next hands out from the front. While no engine runs, requests are dropped and the queue reads as
 * empty.
 */
#include "engine/graphics/Preparation.h"

#include <deque>

#include "engine/core/Engine.h"

namespace tilewyrm::Preparation {
namespace {

struct Requests {
    std::deque<Request> waiting;
};

}  // namespace

void Open() {
    if (Engine::IsRunning()) Engine::Service<Requests>();
}

void Ask(Request request) {
    if (Engine::IsRunning()) Engine::Service<Requests>().waiting.push_back(std::move(request));
}

std::optional<Request> Next() {
    if (!Engine::IsRunning()) return std::nullopt;
    auto& waiting = Engine::Service<Requests>().waiting;
    if (waiting.empty()) return std::nullopt;
    // Moved out first, since the pop destroys the front element.
    Request next = std::move(waiting.front());
    waiting.pop_front();
    return next;
}

bool IsWaiting() {
    return Engine::IsRunning() && !Engine::Service<Requests>().waiting.empty();
}

}  // namespace tilewyrm::Preparation
