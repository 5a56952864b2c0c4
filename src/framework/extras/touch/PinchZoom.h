#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// Scales its node about the pivot as two fingers spread or close.
class PinchZoom final : public Component {
public:
    void CheckMovingForMobile();
    static Vec2 ScreenToAnchorPosition(Vec2 pos, const Node& rT) { return rT.WorldToLocal(pos); }

    /// Keys: `MaxScale`, `MinScale`.
    void Load(const Props& props) override;

    float MaxScale = 6;
    float MinScale = 1;
    /// The two fingers in the node's own space, and in its parent's.
    Vec2 _start1{0}, _start2{0};
    Vec2 pp3{0}, pp4{0};
    /// The scale, the position and the fingers' distance when the pinch began.
    Vec2 _touchScale{0};
    Vec2 _touchPos{0};
    float _touchLength = 0;

private:
    void Start() override;
    void Update() override { CheckMovingForMobile(); }

    int _priorInputCount = 0;
    Node* _t = nullptr;

    // Kept so that the component has all of its fields; nothing in the game reads these.
    bool _isMousePressed = false;
    Vec2 _midPoint{0};
    Vec2 _startMid{0};
    Vec2 _startMouse{0};
    Vec2 aPos1{0}, aPos2{0};
    float _x = 0, _y = 0;
    float _pressTime = 0;
};

}  // namespace tilewyrm
