/*
 * Carries the server's time on from an anchor, a server time paired with a time since boot, which
 * Take moves and At extrapolates from.
 */
#include "server/clock/ServerClock.h"

#include <cmath>

#include "engine/core/Device.h"

namespace tilewyrm::OrbenoFW {

ServerClock::Taken ServerClock::Take(int64_t serverTime, double askedAt) {
    const auto told = static_cast<double>(serverTime);
    const double heardAt = Device::SecondsSinceBoot();
    if (heardAt - askedAt > kSlowReply) askedAt = heardAt;
    if (heard) {
        const double carried = At(askedAt);
        // Cleared before any return, so a held reply in between also breaks the confirmation.
        const auto last = std::exchange(refused, std::nullopt);
        if (told <= carried) return Taken::Held;
        // After a refused 200000 asked at 100, a reply asked at 160 is expected to tell 200060,
        // and anything from 200058 to 200062 confirms it.
        const bool confirmed = last && std::abs(told - (last->first + (askedAt - last->second))) <= kAgreeing;
        if (told > carried + kMostAhead && !confirmed) {
            refused.emplace(told, askedAt);
            return Taken::Refused;
        }
    }
    heard = true;
    this->serverTime = told;
    bootTime = askedAt;
    return Taken::Set;
}

double ServerClock::At(double bootTime) const {
    if (!heard) return 0;
    // The time since boot never goes back either, but a request's moment may be read after the clock's.
    return serverTime + std::max(0.0, bootTime - this->bootTime);
}

double ServerClock::Now() const {
    return At(Device::SecondsSinceBoot());
}

int64_t ServerClock::Seconds() const {
    return static_cast<int64_t>(std::floor(Now()));
}

}  // namespace tilewyrm::OrbenoFW
