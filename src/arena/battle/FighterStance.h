#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

/// The body language of a dragon in the ring. It moves and tints the node that the figure stands on, and decides
/// nothing. `forward` is 1 for a dragon that faces right and -1 for one that faces left.
class FighterStance final : public Component {
public:
    /// Rears back, springs forward as its projectile leaves after `windUp` seconds, and steps home.
    void Lunge(float forward, float windUp);
    /// Is knocked back with a red flash.
    void Flinch(float forward);
    /// Hops over a projectile.
    void Dodge(float forward);
    /// Is thrown out of the ring, fading over `duration` seconds.
    void Fall(float forward, float duration);

    void Style(DrawState& state) const override;

private:
    /// Drops whatever move is under way, darts to `offset` and comes back.
    void Dart(Vec2 offset, float out, float back);
    void Tint(Color from, Color to, float duration);

    Color tint;
};

}  // namespace tilewyrm
