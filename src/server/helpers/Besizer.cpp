#include "server/helpers/Besizer.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace tilewyrm::OrbenoFW {
namespace {

constexpr float kLeastBend = 10;
constexpr float kMostBend = 60;

Vec2 UnitOrZero(Vec2 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

}  // namespace

Vec2 Besizer::Rotate(Vec2 source, Vec2 axis, float angle) {
    const Vec2 unit = UnitOrZero(axis);
    if (unit == Vec2(0)) return source;
    // What lies across the axis swings out of the screen, and is foreshortened by the cosine.
    const Vec2 along = unit * glm::dot(source, unit);
    return along + (source - along) * Direction(angle).x;
}

Vec2 Besizer::GetBetweenPoint(Vec2 start, Vec2 end, float percent) {
    return glm::mix(start, end, percent);
}

Vec2 Besizer::GetBetweenPointByDis(Vec2 start, Vec2 end, float distance) {
    return start + UnitOrZero(end - start) * distance;
}

Vec2 Besizer::Bezier2(Vec2 startPos, Vec2 controlPos, Vec2 endPos, float t) {
    return glm::mix(glm::mix(startPos, controlPos, t), glm::mix(controlPos, endPos, t), t);
}

Vec2 Besizer::Bezier3(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos, float t) {
    return glm::mix(Bezier2(startPos, controlPos1, controlPos2, t), Bezier2(controlPos1, controlPos2, endPos, t), t);
}

Tween Besizer::DoBezierMov(Node& tf, Vec2 endPos, float duration, bool dir) {
    const float negative = Random::Range(-kMostBend, -kLeastBend);
    const float positive = Random::Range(kLeastBend, kMostBend);
    return DoBezierMov(tf, endPos, duration, dir, dir ? negative : positive);
}

Tween Besizer::DoBezierMov(Node& tf, Vec2 endPos, float duration, bool /*dir*/, float ang) {
    const Vec2 start = tf.Position();
    const Vec2 middle = Rotate(GetBetweenPoint(start, endPos, 0.5f), start, ang);
    return Tweens::Path(tf, {middle, endPos}, duration);
}

std::vector<Vec2> Besizer::Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos) const {
    std::vector<Vec2> points;
    for (int step = 1; step <= static_cast<int>(_pointCount); ++step) {
        points.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(step) / _pointCount));
    }
    return points;
}

}  // namespace tilewyrm::OrbenoFW
