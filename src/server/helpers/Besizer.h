#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/tween/Tween.h"

namespace tilewyrm {
class Node;
}

namespace tilewyrm::OrbenoFW {

/// Bezier curves and curved moves.
class Besizer {
public:
    /// Turns `source` by `angle` degrees about an axis that lies in the screen, and gives what is seen from the front.
    static Vec2 Rotate(Vec2 source, Vec2 axis, float angle);
    static Vec2 GetBetweenPoint(Vec2 start, Vec2 end, float percent);
    static Vec2 GetBetweenPointByDis(Vec2 start, Vec2 end, float distance);
    static Vec2 Bezier2(Vec2 startPos, Vec2 controlPos, Vec2 endPos, float t);
    static Vec2 Bezier3(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos, float t);

    /// Moves a node to a world position along a curve with a random bend, whose sign `dir` picks.
    static Tween DoBezierMov(Node& tf, Vec2 endPos, float duration, bool dir);
    static Tween DoBezierMov(Node& tf, Vec2 endPos, float duration, bool dir, float ang);

    /// `_pointCount` points of the quadratic curve, without its start.
    std::vector<Vec2> Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos) const;

    float _pointCount = 5;
};

}  // namespace tilewyrm::OrbenoFW
