#pragma once

/// The "code" with which the member server turns down a login or a registration.
namespace tilewyrm::OrbenoFW::AccountCode {

/// Of a login.
inline constexpr int kUnknown = -1;

/// Of a registration.
inline constexpr int kBadData = -1;
inline constexpr int kExists = -2;

}  // namespace tilewyrm::OrbenoFW::AccountCode
