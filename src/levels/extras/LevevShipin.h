#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tilewyrm {

/// Carries one ornament down the screen for a minute and then destroys it. The node's name chooses how: "0" and "3"
/// spin, "1" and "4" swing, "2" flutters like a butterfly, and any other stays still.
class LevevShipin final : public Component {
public:
    /// A place across the stage.
    static float RandomX();

private:
    void Start() override;

    // The spinning fall, the swinging fall and the butterfly.
    void ItemAction();
    void ItemAction2();
    void ItemAction3();

    Tween Fall();
    // Each of these starts itself again: a steady drift, a slow wander, a swing that narrows, and a flutter.
    void ItemActionMovex();
    void ItemRotate();
    void ObjRotate(int bound);
    void ObjhudieRotate(int bound);
};

}  // namespace tilewyrm
