#include "framework/rules/Lives.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "framework/record/PlayerData.h"
#include "framework/util/Durations.h"

namespace tilewyrm {
namespace {

/// Negative once the refill is over.
double RefillLeft(const PlayerData& record) {
    return record.endRemainingTime - static_cast<double>(record.RemberCurMil);
}

int LivesByRefill(const PlayerData& record) {
    const double missing = std::ceil(RefillLeft(record) / kLifeRefillSeconds);
    return kMaxLives - static_cast<int>(std::clamp<double>(missing, 0, kMaxLives));
}

}  // namespace

bool HasUnlimitedLives(const PlayerData& record) {
    return record.freeTime > 0;
}

bool HasFullLives(const PlayerData& record) {
    return record.physical >= kMaxLives;
}

bool SpendLife(PlayerData& record, int64_t serverTime) {
    if (HasUnlimitedLives(record)) return true;
    if (record.physical <= 0) return false;
    if (record.endRemainingTime <= static_cast<double>(serverTime)) {
        record.endRemainingTime = static_cast<double>(serverTime);
        record.RemainingTime = 0;
    }
    --record.physical;
    record.RemainingTime += kLifeRefillSeconds;
    record.endRemainingTime += kLifeRefillSeconds;
    return true;
}

bool AddLife(PlayerData& record) {
    if (HasFullLives(record)) return false;
    ++record.physical;
    record.RemainingTime = std::max(0.0, record.RemainingTime - kLifeRefillSeconds);
    record.endRemainingTime -= kLifeRefillSeconds;
    return true;
}

bool IsLifeDue(const PlayerData& record) {
    const bool refillRuns = record.endRemainingTime > 0;
    return refillRuns && LivesByRefill(record) > record.physical;
}

void RecomputeLives(PlayerData& record) {
    const double unlimitedLeft = record.endfreeTime - static_cast<double>(record.RemberCurMil);
    record.freeTime = static_cast<float>(std::max(0.0, unlimitedLeft));
    if (unlimitedLeft <= 0) record.endfreeTime = 0;

    // Lives are never taken back. A refill that would owe more lives than are missing was timed by a clock that ran
    // ahead of the server's, and ends once the missing lives are back by the server's clock.
    if (LivesByRefill(record) < record.physical) {
        const int missing = kMaxLives - std::min(record.physical, kMaxLives);
        record.endRemainingTime = static_cast<double>(record.RemberCurMil) + missing * kLifeRefillSeconds;
    }
    const double refillLeft = RefillLeft(record);
    record.physical = LivesByRefill(record);
    record.RemainingTime = std::max(0.0, refillLeft);
    if (refillLeft < 0) {
        record.endRemainingTime = 0;
    } else if (refillLeft > kMaxLives * kLifeRefillSeconds) {
        // Longer than any refill can be: the device clock that started it was ahead.
        record.endRemainingTime -= kLifeRefillSeconds;
    }
}

std::string UnlimitedLivesText(float seconds) {
    const double whole = std::floor(std::max<double>(0, seconds));
    if (whole >= kDay) return fmt::format("{:.0f}d", std::floor(whole / kDay));
    const int withinDay = static_cast<int>(whole);
    if (withinDay >= kHour) return fmt::format("{}h", withinDay / kHour);
    return fmt::format("{:02}:{:02}", withinDay / kMinute, withinDay % kMinute);
}

}  // namespace tilewyrm
