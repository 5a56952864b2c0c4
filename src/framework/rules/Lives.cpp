#include "framework/rules/Lives.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/record/PlayerData.h"
#include "framework/record/RecordBounds.h"
#include "framework/util/Durations.h"

namespace tilewyrm {
namespace {

/// Seconds by which a countdown of whole seconds may fall behind the server's clock, which tells whole seconds too.
constexpr double kCountdownSlack = 3;

/// Negative once the refill is over.
double RefillLeft(const PlayerData& record, int64_t now) {
    return record.endRemainingTime - static_cast<double>(now);
}

int LivesByRefill(const PlayerData& record, int64_t now) {
    const double missing = std::ceil(RefillLeft(record, now) / kLifeRefillSeconds);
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
    record.RemainingTime = std::min<double>(record.RemainingTime + kLifeRefillSeconds, kLongestRefill);
    record.endRemainingTime = std::min(record.endRemainingTime + kLifeRefillSeconds, kLatestRefillEnd);
    return true;
}

bool AddLife(PlayerData& record) {
    if (HasFullLives(record)) return false;
    ++record.physical;
    record.RemainingTime = std::max(0.0, record.RemainingTime - kLifeRefillSeconds);
    // Lives missing with no refill running, as a copy may hold them, leave none running.
    record.endRemainingTime = std::max(0.0, record.endRemainingTime - kLifeRefillSeconds);
    return true;
}

bool IsLifeDue(const PlayerData& record, int64_t now) {
    const bool refillRuns = record.endRemainingTime > 0;
    return refillRuns && LivesByRefill(record, now) > record.physical;
}

void RetimeUnlimitedLives(PlayerData& record, int64_t now, double deviceBehind) {
    const double byDevice = record.endfreeTime;
    if (std::exchange(record.endfreeTimeByDevice, false) && byDevice > 0) {
        const auto given = std::ranges::find(record.keptGrants, byDevice, &KeptGrant::unlimitedEnd);
        if (given != record.keptGrants.end() && !given->unlimitedEndByDevice) {
            // A kept grant timed by the server's clock, given again before this reply: its end holds, and the
            // countdown, which the merge took from the device clock, is taken from that end.
            record.freeTime =
                static_cast<float>(std::clamp<double>(byDevice - static_cast<double>(now), 0, kMostUnlimitedLives));
        } else {
            const double countedDown = static_cast<double>(now) + std::max(0.f, record.freeTime);
            record.endfreeTime = std::min(byDevice + deviceBehind, countedDown);
        }
    }
    const auto serverNow = static_cast<double>(now);
    for (KeptGrant& grant : record.keptGrants) {
        // A kept grant whose end this device's clock timed moves with the record's, or by as much, onto the server's.
        if (std::exchange(grant.unlimitedEndByDevice, false)) {
            grant.unlimitedEnd =
                grant.unlimitedEnd == byDevice ? record.endfreeTime : grant.unlimitedEnd + deviceBehind;
            grant.unlimitedEnd = std::min(grant.unlimitedEnd, KeptUnlimitedEnd(grant, serverNow));
        }
        // Given again before this reply, its end was judged by the device clock, which may have taken it for passed.
        const double end = KeptUnlimitedEnd(grant, serverNow);
        if (end > serverNow && end > record.endfreeTime) {
            record.endfreeTime = end;
            record.freeTime = static_cast<float>(end - serverNow);
        }
    }
}

double KeptUnlimitedEnd(const KeptGrant& grant, double now) {
    const double longest =
        grant.unlimitedLeft > 0 ? std::min<double>(grant.unlimitedLeft, kMostUnlimitedLives) : kMostUnlimitedLives;
    return std::min(grant.unlimitedEnd, now + longest);
}

void RecomputeLives(PlayerData& record, int64_t serverTime) {
    const auto now = static_cast<double>(serverTime);
    // The time left, which runs down only while the game runs, is never short of the truth by more than the slack: it
    // ends a grant that was timed by a device clock that ran ahead, so that a grant runs no longer than it was given.
    const double countedDown = now + std::max(0.f, record.freeTime);
    if (record.endfreeTime > countedDown + kCountdownSlack) record.endfreeTime = countedDown;
    const double unlimitedLeft = record.endfreeTime - now;
    record.freeTime = static_cast<float>(std::clamp<double>(unlimitedLeft, 0, kMostUnlimitedLives));
    if (unlimitedLeft <= 0) record.endfreeTime = 0;

    // Whatever clock timed the refill, it ends at the latest when the lives that are missing are back by the server's
    // clock, and that is how far a refill timed by a device clock that ran ahead is shortened: so no life is taken
    // back, a life spent by the server's clock is never back sooner than a refill after the spend, and the next life
    // due is back within a refill of this reply.
    const int missing = kMaxLives - std::clamp(record.physical, 0, kMaxLives);
    record.endRemainingTime = std::min(record.endRemainingTime, now + missing * kLifeRefillSeconds);

    const double refillLeft = RefillLeft(record, serverTime);
    record.physical = LivesByRefill(record, serverTime);
    record.RemainingTime = std::max(0.0, refillLeft);
    if (refillLeft < 0) record.endRemainingTime = 0;
}

std::string UnlimitedLivesText(float seconds) {
    const double whole = std::floor(std::max<double>(0, seconds));
    if (whole >= kDay) return fmt::format("{:.0f}d", std::floor(whole / kDay));
    const int withinDay = static_cast<int>(whole);
    if (withinDay >= kHour) return fmt::format("{}h", withinDay / kHour);
    return fmt::format("{:02}:{:02}", withinDay / kMinute, withinDay % kMinute);
}

}  // namespace tilewyrm
