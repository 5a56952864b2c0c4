#pragma once

#include "engine/core/Geometry.h"

namespace tilewyrm {

/// The portrait stage that the game plays on, and where it stands in the window. To game code the stage is the
/// screen: it is measured in design units, so a screen point and a world point are the same thing.
class Screen {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};
    /// The stage grows with the window up to this; beyond it the window shows margins.
    static constexpr Vec2 kLargestSize{1440, 2400};
    static constexpr Vec2 kDefaultWindow{540, 960};
    static constexpr float kDefaultDpi = 96;

    static Screen& Instance();

    static Vec2 Size() { return Instance().size; }
    /// Design units to an inch.
    static float Dpi() { return Instance().pixelsPerInch / Instance().pixelsPerUnit; }

    /// Fits the stage into a window of this many pixels.
    void Resize(Vec2 pixels, float dpi = kDefaultDpi);

    Vec2 WindowSize() const { return window; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// From world space to window pixels, which count from the top left.
    Transform WorldToWindow() const { return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, window / 2.f}; }

    /// Frames a second that the window aims for.
    int targetFrameRate = 60;
    bool verticalSync = true;

private:
    Vec2 window = kDefaultWindow;
    Vec2 size = kDesignSize;
    float pixelsPerUnit = kDefaultWindow.x / kDesignSize.x;
    float pixelsPerInch = kDefaultDpi;
};

}  // namespace tilewyrm
