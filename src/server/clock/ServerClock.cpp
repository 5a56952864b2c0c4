#include "server/clock/ServerClock.h"

#include <cmath>

#include "engine/core/Device.h"

namespace tilewyrm::OrbenoFW {

ServerClock::Taken ServerClock::Take(int64_t serverTime, double askedAt) {
    const auto told = static_cast<double>(serverTime);
    if (heard) {
        const double carried = At(askedAt);
        if (told <= carried) return Taken::Held;
        if (told > carried + kMostAhead) return Taken::Refused;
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
