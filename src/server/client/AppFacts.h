#pragma once

#include <string>

#include "engine/core/Engine.h"

/// How the application introduces itself in requests.
namespace tilewyrm::OrbenoFW::AppFacts {

inline constexpr const char* kVersion = TILEWYRM_VERSION;
inline constexpr const char* kSdk = "2";
inline constexpr const char* kSubChannel = "123";
inline constexpr const char* kGameCode = "tavrosk";

#ifdef __ANDROID__
inline constexpr const char* kPlatform = "11";
#else
inline constexpr const char* kPlatform = "13";
#endif

inline const std::string& Package() {
    return Engine::Config().packageName;
}

}  // namespace tilewyrm::OrbenoFW::AppFacts
