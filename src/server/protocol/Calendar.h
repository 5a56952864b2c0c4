#pragma once

#include <cstdint>

/// The server's periods, in Unix seconds: days end at midnight UTC and weeks on Monday 00:00 UTC.
namespace tilewyrm::OrbenoFW::Calendar {

inline constexpr int64_t kDay = 86400;
inline constexpr int64_t kWeek = 7 * kDay;
/// No server's time lies before 1970 or after the start of the year 10000, so no arithmetic on one can overflow.
inline constexpr int64_t kLatestTime = 253'402'300'800;

constexpr int64_t DayEnd(int64_t time) {
    return (time / kDay + 1) * kDay;
}

constexpr int64_t WeekEnd(int64_t time) {
    constexpr int64_t kMondayToEpoch = 3 * kDay;  // 1 January 1970 was a Thursday.
    return ((time + kMondayToEpoch) / kWeek + 1) * kWeek - kMondayToEpoch;
}

}  // namespace tilewyrm::OrbenoFW::Calendar
