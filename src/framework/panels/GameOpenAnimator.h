#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/WidgetTweens.h"

namespace tilewyrm::GameOpenAnimator {

/// Deepens the backdrop of a dialog that is opening.
inline void Open(Image& ima) {
    constexpr float kFirstAlpha = 0.4f, kLastAlpha = 0.85f, kSeconds = 0.3f;
    ima.SetAlpha(kFirstAlpha);
    Tweens::Fade(ima, kLastAlpha, kSeconds);
}

}  // namespace tilewyrm::GameOpenAnimator
