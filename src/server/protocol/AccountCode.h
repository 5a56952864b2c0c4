#pragma once

/// The "code" with which the member server turns down a login or a registration.
namespace tilewyrm::OrbenoFW::AccountCode {

/// Of a login.
inline constexpr int kUnknown = -1;
/// Of a login from a game whose version the server does not know. Unlike `kUnknown`, no registration can mend it.
inline constexpr int kUnknownVersion = -2;

/// Of a registration.
inline constexpr int kBadData = -1;
inline constexpr int kExists = -2;

}  // namespace tilewyrm::OrbenoFW::AccountCode
