#pragma once

#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// Fades a node with everything below it, and can let the pointer pass through all of it.
class CanvasGroup final : public Component, public PointerFilter {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, value); }

    void Load(const Props& props) override;
    void Style(DrawState& state) const override;
    bool LetsPointerIn(Vec2) const override { return blocksRaycasts; }

    bool blocksRaycasts = true;

private:
    float alpha = 1;
};

}  // namespace tilewyrm
