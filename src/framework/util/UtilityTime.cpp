/*
 * Reads the device clock and turns times and durations into numbers or texts. The GetSub functions
 * share one helper and differ only in the unit, and GetTime narrows GetDateTimeNow to 32 bits.
 */
#include <fmt/chrono.h>

#include <cmath>

#include "engine/core/Device.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

int WholeUnitsBetween(double start, double end, int unit) {
    // The order of the two times does not matter, and the cast drops the started unit: 119 seconds
    // apart is 1 minute.
    return static_cast<int>(std::abs(end - start) / unit);
}

}  // namespace

int32_t Utility::GetTime() {
    return static_cast<int32_t>(GetDateTimeNow());
}

int64_t Utility::GetDateTimeNow() {
    return static_cast<int64_t>(Device::UnixTime());
}

int Utility::GetSubSeconds(double start, double end) {
    return WholeUnitsBetween(start, end, 1);
}

int Utility::GetSubMinutes(double start, double end) {
    return WholeUnitsBetween(start, end, kMinute);
}

int Utility::GetSubHours(double start, double end) {
    return WholeUnitsBetween(start, end, kHour);
}

int Utility::GetSubDays(double start, double end) {
    return WholeUnitsBetween(start, end, kDay);
}

std::string Utility::ConvertLongToDateTime(int64_t timeStamp) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(timeStamp));
}

std::string Utility::GetTimeFormat(int64_t second, bool showDay) {
    // For -5 this gives "0:00:-05".
    if (second < 0) return fmt::format("0:00:{:03}", second);  // the sign takes one of the three places
    // Whole days are taken off first: 277200 seconds leave 18000, so 5 hours, shown as "3d5h" with
    // showDay and as "5:00:00" without.
    const int64_t hours = second % kDay / kHour;
    if (showDay && second >= kDay) return fmt::format("{}d{}h", second / kDay, hours);
    return fmt::format("{}:{:02}:{:02}", hours, second % kHour / kMinute, second % kMinute);
}

std::string Utility::GetMinutes(float seconds) {
    // Negative input counts as zero and gives "0mins"; 5400 gives "1hours30mins".
    const auto whole = static_cast<int64_t>(std::max(seconds, 0.f));
    if (whole < kHour) return fmt::format("{}mins", whole / kMinute);
    return fmt::format("{}hours{}mins", whole / kHour, whole % kHour / kMinute);
}

}  // namespace tilewyrm
