#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

/// Opens a chest: it leaps to the middle of the stage, rattles, crouches and bursts open, all within a second.
class ChestAnimator final : public Component {
public:
    static constexpr std::string_view kOpen = "BoxTri";

    /// Starts the animation of that name; there is only `kOpen`.
    void SetTrigger(std::string_view trigger);

    /// Keys: `stage`, where it opens in its parent of that moment, and `stageScale`.
    void Load(const Props& props) override;

private:
    Routine Open();

    /// What squashes and stretches, standing on its pivot, and its two looks.
    Node* body = nullptr;
    Node* closedLid = nullptr;
    Node* openLid = nullptr;
    Vec2 stage{0};
    float stageScale = 1;
};

}  // namespace tilewyrm
