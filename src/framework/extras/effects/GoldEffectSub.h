#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

class Image;
class ParticleSystem;
class Shadow;

/// One flying coin: it bursts out to a point on a circle, flies on to its target, and makes that pulse.
class GoldEffectSub final : public Component {
public:
    Vec2 RandomCircle(Vec2 center, float radius) const;

    /// Keys: `startPos`, and `img` if the image is not on this node.
    void Load(const Props& props) override;

    Ref<Node> endGO;
    float duration = 1;
    /// How far the burst goes.
    float 生成半径 = 250;
    /// The burst's direction lies between these degrees.
    int startRange = 180;
    int endRange = 360;
    /// The ground: the further the coin is from its height, the longer the shadow.
    Vec2 startPos{0};
    Shadow* shadow = nullptr;
    ParticleSystem* ps = nullptr;
    Image* img = nullptr;

private:
    void Start() override;
    void FlyToTarget();
    void Arrive();
};

}  // namespace tilewyrm
