/*
 * Turns a fraction of time into a fraction of motion, either by a named GLM formula or by a spline
 * through hand-placed keys. Neither way keeps state, so a tween may ask for times in any order, as
 * a yoyo does.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace tilewyrm {

float Eased(Ease ease, float time) {
    // GLM's easing functions assert an argument from 0 to 1, so a time that strays past an end is
    // clamped first. The result may still leave that range: the Back and Elastic kinds overshoot.
    const float t = std::clamp(time, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // Strictly later, so with keys in order next->x exceeds previous->x and the division below
    // never meets zero, even when two keys share a time.
    const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    const auto previous = next - 1;
    // The spline needs a neighbour on each side; at either end the outermost key stands in for the
    // missing one.
    const Vec2 before = previous == keys.begin() ? *previous : *(previous - 1);
    const Vec2 after = next + 1 == keys.end() ? *next : *(next + 1);
    // Keys at 0.2 and 0.6 with time 0.3 give a spline parameter of 0.25.
    return glm::catmullRom(before, *previous, *next, after, (time - previous->x) / (next->x - previous->x)).y;
}

}  // namespace tilewyrm
