/*
 * Scales the stage to fit the window and resizes the scene's root to match.
 */
#include "engine/scene/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace tilewyrm {

Screen& Screen::Instance() {
    return Engine::Service<Screen>();
}

void Screen::Resize(Vec2 pixels, float dpi) {
    // At least one pixel each way keeps the scale above zero for the divisions that use it.
    window = glm::max(pixels, Vec2(1));
    pixelsPerInch = dpi;
    pixelsPerUnit = std::min(window.x / kDesignSize.x, window.y / kDesignSize.y);
    // A 1000 by 960 window gives 0.5 pixels a unit, hence 2000 by 1920 units, cut to 1440 by 1920.
    size = glm::min(glm::round(window / pixelsPerUnit), kLargestSize);

    Node& root = Scene::Instance().Root();
    root.SetSize(size);
    root.Invalidate();
}

}  // namespace tilewyrm
