#pragma once

#include "sdk/OrbenoApp.h"

namespace tilewyrm {

/// Asks the SDK for the banner ad at the top of the screen.
inline void ShowTopBanner() {
    constexpr int kWidth = 320;
    constexpr int kHeight = 50;
    constexpr int kMargin = 10;
    OrbenoSDK::OrbenoApp::CreateBanner(kWidth, kHeight, false, kMargin, 0);
}

}  // namespace tilewyrm
