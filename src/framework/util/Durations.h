/*
 * Lengths of time in whole seconds; a day comes to 86400.
 */
#pragma once

namespace tilewyrm {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

}  // namespace tilewyrm
