#pragma once

/// The client's own codes, found under "errorcode" in the object that a failed operation hands its callback.
namespace tilewyrm::OrbenoFW::ErrorCode {

inline constexpr int NoNetwork = -1;
inline constexpr int Resubmit = -2;
inline constexpr int Unknown = -3;
inline constexpr int Empty = -4;
inline constexpr int Busy = -5;
inline constexpr int Fail = -6;
inline constexpr int Ban = -7;
inline constexpr int NotExist = -8;
inline constexpr int Exists = -9;
/// Also the "code" of a server reply that reports success.
inline constexpr int OK = 1;

}  // namespace tilewyrm::OrbenoFW::ErrorCode
