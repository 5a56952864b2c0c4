#pragma once

#include "framework/extras/effects/GoldEffectSub.h"

namespace tilewyrm {

/// Sends a fan of coins to a target each time it is shown.
class GoldEffect final : public Component {
public:
    /// Keys: the fields below but `sub`, which is the first coin among the children.
    void Load(const Props& props) override;

    Ref<Node> endGO;
    float duration = 1;
    /// How far each coin bursts out.
    float 生成半径 = 250;
    /// The first coin's direction lies between these degrees.
    int startRange = 140;
    int endRange = 320;
    Vec2 startPos{0};
    GoldEffectSub* sub = nullptr;
    int goldCount = 1;

private:
    void OnEnable() override { batch = StartRoutine(AniBox()); }
    void OnDisable() override { batch.Cancel(); }
    Routine AniBox();

    Timer batch;
};

}  // namespace tilewyrm
