#pragma once

namespace tilewyrm {

class DesktopSdk;

/// Shows the desktop SDK's prompts and its banner on a canvas of their own, which lies over every scene.
void AttachSdkCanvas(DesktopSdk& sdk);

}  // namespace tilewyrm
