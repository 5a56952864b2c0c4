#include "server/helpers/Tool.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tilewyrm::OrbenoFW {

void Tool::Watch(std::string_view msg) {
    struct Stopwatch {
        std::optional<double> startedAt;
    };
    const double now = Time::Now();
    const double elapsed = now - std::exchange(Engine::Service<Stopwatch>().startedAt, now).value_or(now);
    Log::Info(fmt::format("{} total: {} ms", msg, static_cast<int64_t>(elapsed * 1000)));
}

}  // namespace tilewyrm::OrbenoFW
