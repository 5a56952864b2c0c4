#pragma once

#include "catalogue/extras/SlotDressing.h"

namespace tilewyrm {

/// Measures a sprite up against the shirt of the figure on its node, without putting it on.
class ChangeSkin final : public Component {
public:
    static AtlasRegion CreateRegion(const Sprite& texture) { return AtlasRegion::Covering(texture); }
    static std::shared_ptr<Material> CreateRegionAttachmentByTexture(Slot* slot, const Sprite& texture);
    static std::shared_ptr<Material> CreateMeshAttachmentByTexture(Slot* slot, const Sprite& texture);

    void Load(const Props& props) override;

    SpriteAtlas data;
    AnimatedFigure* anim = nullptr;
    Sprite sprt;
    Material mat;

private:
    void Start() override { StartRoutine(TryOn()); }
    Routine TryOn();
};

}  // namespace tilewyrm
